# On a full disk, a write that fails makes the handle's later writes fail and its close
# answer false; "w" keeps the previous file, "a" keeps exactly the chunks it reported
# written, and the undoing works on the handle's own file. The save directory is a small
# tmpfs mounted in a namespace of this run's own; where no such mount can be made, the
# test is skipped.
if ! unshare -rm bash -c 'mount -t tmpfs -o size=64k tmpfs "$1"' - "$TMP" 2>/dev/null; then
	echo "skipped: no tmpfs can be mounted here (unshare -rm and mount -t tmpfs)" >&2
	exit 77
fi
exec unshare -rm bash "$FIXTURE/full_disk.sh"
