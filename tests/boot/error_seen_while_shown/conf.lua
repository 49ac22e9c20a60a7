function vemo.conf(t)
	error("conf failed")
end
