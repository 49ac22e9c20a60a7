return "enemy"
