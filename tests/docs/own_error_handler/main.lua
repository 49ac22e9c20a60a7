-- A game may replace the error handler: this one prints a line of its own and returns,
-- which ends the game without the error screen.
function vemo.errhand(msg)
	print("the game failed: " .. tostring(msg):gsub("^.-:%d+: ", ""))
end

function vemo.update(dt)
	error("out of lives")
end
