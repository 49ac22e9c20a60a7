-- One of several copies of the game started together on a fresh home: its first save
-- makes the save folder, as the others' do at the same moment.
function vemo.run()
	local name = "copy" .. os.getenv("COPY") .. ".txt"
	local ok, err = pcall(vemo.filesystem.write, name, "saved by " .. name)
	print(ok and "saved" or err)
end
