-- Stand-ins for the modules that the main loop drives, logging every call, so that the
-- loop's order of calls and its handling of events show in the output.
local script = {
	{{"kp", "a", 97}, {"mp", 10, 20, "l"}, {"f", true}, {"q"}},
	{{"kr", "a"}, {"jp", 0, 3}, {"jr", 0, 3}, {"mr", 1, 2, "r"}, {"q"}, {"kp", "never", 0}},
}
local frame, steps = 0, 0
local function log(...) print("  " .. table.concat({...}, " ")) end

local fakes = {
	timer = {
		step = function() steps = steps + 1 log("timer.step") end,
		getDelta = function() return steps * 0.25 end,
		sleep = function(ms) log("timer.sleep", ms) end,
	},
	graphics = {
		checkMode = function(w, h, f) log("checkMode", w, h, tostring(f)) return true end,
		setMode = function(w, h, f, v, a) log("setMode", w, h, tostring(f), tostring(v), a) return true end,
		setCaption = function(t) log("setCaption", t) end,
		clear = function() log("graphics.clear") end,
		present = function() log("graphics.present") end,
		isCreated = function() return false end,
	},
	event = {
		poll = function()
			frame = frame + 1
			local events = script[frame] or {}
			local i = 0
			return function()
				i = i + 1
				if events[i] then return unpack(events[i]) end
			end
		end,
	},
	audio = {stop = function(...) log("audio.stop", select("#", ...)) end},
}

local real = require
function require(name)
	local m = string.match(name, "^vemo%.(.+)$")
	if m then
		vemo[m] = fakes[m] or {}
		return true
	end
	return real(name)
end

function vemo.conf(t)
	t.title = "loop"
	if os.getenv("LOOP_BARE") then
		t.modules.timer = false
		t.modules.graphics = false
		t.modules.audio = false
	end
end
