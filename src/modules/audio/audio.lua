-- Sources are made from a decoder or from decoded sound; a file name or a file is decoded
-- first, and "static" asks for the whole sound to be decoded up front.
function vemo.audio.newSource(a, b)
	if type(a) == "string" then
		a = vemo.filesystem.newFile(a)
	end
	if type(a) == "userdata" then
		if a:typeOf("File") then
			a = vemo.sound.newDecoder(a)
		end
		if a:typeOf("Decoder") then
			if b == "static" then
				a = vemo.sound.newSoundData(a)
			end
			return vemo.audio.newSource1(a)
		end
		if a:typeOf("SoundData") then
			return vemo.audio.newSource1(a)
		end
	end
	error("No matching overload")
end
