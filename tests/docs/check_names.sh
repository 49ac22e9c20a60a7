#!/usr/bin/env bash
# The name sets in the reference are the code's own tables, in full: for each set, the
# names in a page between "<!-- names: SET -->" and "<!-- end -->" (every "..." in
# backticks) must be exactly those of the table the code builds the set from.
#   check_names.sh TOP   (TOP: the repository)
# Prints one line per difference and "every name set is complete" when there is none.
set -u
top=$1
src=$top/src/modules
bad=0

# The names of an entry table {"name", Class::PREFIX_...} in a source file.
entries() { grep -o "{\"[^\"]*\", $2" "$1" | sed -E 's/^\{"([^"]*)".*/"\1"/'; }
# The names of a table of X(ID, "name") entries (escapes kept, as in a Lua string).
xnames() { grep -o 'X([A-Za-z0-9_]*, "\(\\.\|[^"\\]\)*")' "$1" | sed -E 's/^X\([A-Za-z0-9_]*, (".*")\)$/\1/'; }
# The names a page lists for a set.
listed() {
	awk -v set="$2" '
		$0 == "<!-- names: " set " -->" { on = 1; next }
		on && $0 == "<!-- end -->" { on = 0 }
		on {
			line = $0
			while (match(line, /`` "`" ``|`"(\\.|[^"\\`])*"`/)) {
				s = substr(line, RSTART, RLENGTH)
				gsub(/^`+ ?|  *`+$|`+$/, "", s)
				print s
				line = substr(line, RSTART + RLENGTH)
			}
		}' "$top/docs/$1"
}
check() { # check SET PAGE (code's names on standard input)
	local code page
	code=$(sort -u)
	page=$(listed "$2" "$1" | sort -u)
	if [ -z "$page" ]; then
		echo "$2 lists no $1"
		bad=1
	elif [ "$code" != "$page" ]; then
		echo "$2 lists other $1 than the code:"
		diff <(echo "$code") <(echo "$page") | grep '^[<>]'
		bad=1
	fi
}

check keys keyboard.md < <(xnames "$src/keyboard/Keyboard.h")
check "mouse buttons" mouse.md < <(xnames "$src/mouse/Mouse.h")
check hats joystick.md < <(entries "$src/joystick/Joystick.cpp" 'Joystick::HAT_')
check "event names" event.md < <(entries "$src/event/Event.cpp" 'Event::TYPE_')
check "draw modes" graphics.md < <(entries "$src/graphics/Graphics.cpp" 'Graphics::DRAW_')
check alignments graphics.md < <(entries "$src/graphics/Graphics.cpp" 'Graphics::ALIGN_')
check "file modes" filesystem.md < <(entries "$src/filesystem/File.cpp" 'File::')
check "shape types" physics.md < <(entries "$src/physics/Shape.cpp" 'Shape::SHAPE_')
check "joint types" physics.md < <(entries "$src/physics/Joint.cpp" 'Joint::JOINT_')
check "image formats" image.md < <(entries "$src/image/EncodedImageData.cpp" 'EncodedImageData::FORMAT_')

[ $bad = 0 ] && echo "every name set is complete"
exit $bad
