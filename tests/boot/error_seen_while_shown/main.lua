-- Fails at once: the error screen then stays up until the game is killed.
error("load failed")
