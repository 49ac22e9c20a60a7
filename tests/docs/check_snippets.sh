#!/usr/bin/env bash
# Every Lua sample in the reference must be code that runs: each ```lua block of the pages
# must appear, line for line, in a Lua file of examples/ or tests/ (whose games the tests
# run).
#   check_snippets.sh TOP   (TOP: the repository)
# Prints one line per sample found nowhere and "every sample runs" when there is none.
set -u
top=$1
sources=$(find "$top/examples" "$top/tests" -name '*.lua' | sort)
awk '
FNR == 1 { page = (FILENAME ~ /\.md$/) }
!page { text[FILENAME] = text[FILENAME] $0 "\n"; next }
/^```lua$/ { inside = 1; block = ""; start = FNR; next }
inside && /^```$/ {
	inside = 0
	found = 0
	for (f in text)
		if (index(text[f], block) > 0) { found = 1; break }
	if (!found) { print "sample found in no example or test: " FILENAME ":" start; bad = 1 }
	next
}
inside { block = block $0 "\n" }
END { if (!bad) print "every sample runs"; exit bad }
' $sources "$top"/docs/*.md
