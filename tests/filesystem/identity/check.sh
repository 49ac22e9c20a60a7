# Everything went to ~/.vemo/chosen, the directory of the identity at the first write.
[ "$(cd "$HOME" && find . | sort | tr '\n' ' ')" = ". ./.vemo ./.vemo/chosen ./.vemo/chosen/late.txt ./.vemo/chosen/save.txt ./.vemo/chosen/sub " ]
