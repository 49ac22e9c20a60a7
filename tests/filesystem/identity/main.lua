-- The configuration's identity replaces the folder's; identities that would climb out
-- of .vemo are refused and change nothing; a later identity does not move writes.
local function short(p) return (string.gsub(p, "^.*//", "~//")) end

function vemo.run()
	local fs = vemo.filesystem
	print("configured", short(fs.getSaveDirectory()))
	local refused = {"..", ".", "a/../..", "../x", "x/.", "a\\b", "c:d", "./x"}
	for _, id in ipairs(refused) do
		local ok, err = pcall(fs.setIdentity, id)
		print(string.format("%q", id), ok, err, short(fs.getSaveDirectory()))
	end
	print("write", fs.write("save.txt", "saved"), fs.mkdir("sub"))
	print("nested identity", pcall(fs.setIdentity, "later/nested"))
	print("after", short(fs.getSaveDirectory()), fs.write("late.txt", "x"))
	print("earlier save still seen", fs.read("save.txt"))
	print("user directory ends in a slash", string.sub(fs.getUserDirectory(), -1) == "/",
		fs.getAppdataDirectory() == fs.getUserDirectory())
end
