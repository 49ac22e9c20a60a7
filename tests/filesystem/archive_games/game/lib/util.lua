return "util from the archive"
