# Runs the listing game, then holds what it lists against the headings in docs/.
docs="$FIXTURE/../../../docs"
"$VEMO" "$FIXTURE" >"$TMP/names" 2>"$TMP/stderr" </dev/null || { cat "$TMP/stderr"; exit 1; }
bash "$FIXTURE/../check_reference.sh" "$TMP/names" "$docs"/*.md
