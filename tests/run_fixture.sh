#!/usr/bin/env bash
# Runs one fixture game with the real executable and compares what it printed.
#   run_fixture.sh VEMO FIXTURE_DIR
# A fixture folder holds the game (main.lua, conf.lua, assets) and:
#   expected.txt         what standard output must be, exactly
#   expected_stderr.txt  (optional) what standard error must be, exactly
#   args                 (optional) the command-line words, one a line; @GAME@ is the fixture
#                        folder, @TMP@ a fresh scratch folder; without it the word is the folder
#   run.sh               (optional) runs in place of the executable, with $VEMO, $FIXTURE and
#                        $TMP set (to build a zip first, say); its output is compared instead;
#                        its exit status 77 skips the test
#   check.sh             (optional) runs afterwards with $HOME, $TMP and $FIXTURE; must exit 0
# Every run gets a fresh HOME, an empty working directory, the dummy video driver and a
# time limit. Any sanitizer report fails the test.
set -u
vemo=$(realpath "$1")
fixture=$(realpath "$2")
limit=${VEMO_TEST_TIMEOUT:-60}

tmp=$(mktemp -d /tmp/vemo-test.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/cwd" "$tmp/scratch"
export HOME="$tmp/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export VEMO="$vemo" FIXTURE="$fixture" TMP="$tmp/scratch"
cd "$tmp/cwd" || exit 1

status=0
if [ -f "$fixture/run.sh" ]; then
	timeout "$limit" bash "$fixture/run.sh" >"$tmp/stdout" 2>"$tmp/stderr" || status=$?
else
	words=()
	if [ -f "$fixture/args" ]; then
		while IFS= read -r line || [ -n "$line" ]; do
			line=${line//@GAME@/$fixture}
			words+=("${line//@TMP@/$TMP}")
		done <"$fixture/args"
	else
		words=("$fixture")
	fi
	timeout "$limit" "$vemo" "${words[@]}" >"$tmp/stdout" 2>"$tmp/stderr" </dev/null || status=$?
fi

# A run.sh that cannot set up what it needs here (a mount, say) exits with 77: skipped.
if [ -f "$fixture/run.sh" ] && [ "$status" = 77 ]; then
	cat "$tmp/stderr"
	exit 77
fi

fail=0
if [ "$status" = 124 ]; then
	echo "timed out after ${limit}s"
	fail=1
fi
if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|WARNING: ThreadSanitizer|runtime error:' "$tmp/stderr"; then
	echo "sanitizer report:"
	cat "$tmp/stderr"
	fail=1
fi
if ! diff -u "$fixture/expected.txt" "$tmp/stdout"; then
	echo "standard output differs (stderr follows)"
	cat "$tmp/stderr"
	fail=1
fi
if [ -f "$fixture/expected_stderr.txt" ] && ! diff -u "$fixture/expected_stderr.txt" "$tmp/stderr"; then
	echo "standard error differs"
	fail=1
fi
if [ -f "$fixture/check.sh" ] && ! bash "$fixture/check.sh"; then
	echo "check.sh failed"
	fail=1
fi
exit $fail
