-- Shared by the fixtures that feed damaged pictures to the decoder.

-- A picture, or nil and the error without its position.
local function decode(bytes, name)
	local ok, img = pcall(vemo.image.newImageData, vemo.filesystem.newFileData(bytes, name))
	if ok then return img end
	return nil, (tostring(img):gsub("^[^:]*:%d+: ", ""))
end

-- Every result of a table of inputs, counted by what came out.
local function tally(inputs, name)
	local counts, order = {}, {}
	for _, bytes in ipairs(inputs) do
		local img, err = decode(bytes, name)
		local key = img and ("picture %dx%d"):format(img:getWidth(), img:getHeight()) or err
		if not counts[key] then
			counts[key] = 0
			order[#order + 1] = key
		end
		counts[key] = counts[key] + 1
		collectgarbage("step")
	end
	table.sort(order)
	local out = {}
	for _, key in ipairs(order) do out[#out + 1] = counts[key] .. " x " .. key end
	return table.concat(out, "; ")
end

return decode, tally
