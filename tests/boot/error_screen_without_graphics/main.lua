-- A game that gives the graphics module back: its error is printed once, and the error
-- screen, which cannot be drawn without that module, is left out.
function vemo.load()
	local proxy = vemo._modules.graphics
	getmetatable(proxy).__gc(proxy)
end
