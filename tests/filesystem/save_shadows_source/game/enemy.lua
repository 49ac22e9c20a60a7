return "enemy from the game"
