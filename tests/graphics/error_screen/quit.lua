-- The drawing colour and a drawn frame do not show through: the screen is cleared.
vemo.graphics.setColor(255, 0, 0, 255)
vemo.graphics.rectangle("fill", 10, 10, 50, 50)
vemo.event.push("q")
error("broken game", 0)
