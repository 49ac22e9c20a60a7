# Each file holds the main state's first line and the thread's first 200 lines, every
# line whole, and nothing of a new file is left beside them.
save="$HOME/.vemo/atexit"
status=0
for c in main_exit thread_exit normal_end; do
	f="$save/$c.txt"
	if [ ! -f "$f" ]; then
		echo "$c: no file saved"
		status=1
		continue
	fi
	broken=$(grep -c -v -E '^(main|thread) [0-9]{6}$' "$f")
	first=$(head -1 "$f")
	threads=$(grep -c '^thread' "$f")
	if [ "$first" != "main 000001" ] || [ "$broken" != 0 ] || [ "$threads" -lt 200 ]; then
		echo "$c: first line '$first', $broken broken lines, $threads lines of the thread"
		status=1
	fi
done
left=$(ls -A "$save" | grep -v -x -E '(main_exit|thread_exit|normal_end)\.txt')
if [ -n "$left" ]; then
	echo "left in the save folder:" $left
	status=1
fi
exit $status
