#!/usr/bin/env bash
# Holds the names a running vemo lists against the reference headings.
#   check_reference.sh NAMES PAGE...
# NAMES holds one name a line, "vemo.<module>.<function>" or "<Type>:<method>". A page
# documents a name with a heading of level three that starts with it and its argument
# list: "### vemo.graphics.draw(drawable, x, y, r, sx, sy, ox, oy)", "### Body:getX()".
# A heading "### Base:method(...)" documents the method for every type whose name ends in
# Base and has it ("Shape" for CircleShape and PolygonShape, "Joint" for every joint,
# "Data" for every data type); "### Object:method(...)" for every type that has it.
# Prints one line per fault and "reference and executable agree" when there is none.
set -u
names=$1
shift

awk '
FNR == NR { have[$0] = 1; split($0, p, ":"); if (p[2] != "") { methods[p[2]] = methods[p[2]] " " p[1] } ; next }
/^### / {
	head = substr($0, 5)
	if (match(head, /^vemo\.[a-z]+\.[A-Za-z0-9_]+\(/)) {
		name = substr(head, 1, RLENGTH - 1)
		if (!(name in have)) { print "documented but not in vemo: " name " (" FILENAME ")"; bad = 1 }
		documented[name] = 1
	} else if (match(head, /^[A-Z][A-Za-z]*:[A-Za-z0-9_]+\(/)) {
		name = substr(head, 1, RLENGTH - 1)
		split(name, p, ":")
		base = p[1]; method = p[2]; found = 0
		n = split(methods[method], types, " ")
		for (i = 1; i <= n; i++) {
			t = types[i]
			if (base == "Object" || t == base || (length(t) > length(base) && substr(t, length(t) - length(base) + 1) == base)) {
				documented[t ":" method] = 1
				found = 1
			}
		}
		if (!found) { print "documented but not in vemo: " name " (" FILENAME ")"; bad = 1 }
	} else if (match(head, /^(vemo\.[a-z]+\.[A-Za-z0-9_]+|[A-Z][A-Za-z]*:[A-Za-z0-9_]+)([^(A-Za-z0-9_]|$)/)) {
		print "heading without an argument list: " head " (" FILENAME ")"; bad = 1
	}
}
END {
	for (name in have)
		if (!(name in documented)) { missing[++m] = name }
	for (i = 1; i <= m; i++) print "not documented: " missing[i]
	if (m > 0) bad = 1
	if (!bad) print "reference and executable agree"
	exit bad
}
' "$names" "$@" | sort
exit "${PIPESTATUS[0]}"
