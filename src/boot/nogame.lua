-- The built-in scene shown when no game can be mounted.
function vemo.nogame()
end
