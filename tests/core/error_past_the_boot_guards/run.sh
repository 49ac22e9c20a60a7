# The error is reported on standard error with the boot script's line, which is not part of
# the comparison; the exit status is.
"$VEMO" "$FIXTURE" 2>"$TMP/stderr"
status=$?
cat "$TMP/stderr" >&2
echo "status $status"
sed -e 's/:[0-9]*:/:N:/' "$TMP/stderr" | grep '^Error: '
