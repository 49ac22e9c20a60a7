# --version as the first word prints the release and touches nothing else; anywhere else
# it is an ordinary word.
"$VEMO" --version; echo "status $?"
