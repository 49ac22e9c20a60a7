bash "$FIXTURE/../check_names.sh" "$FIXTURE/../../.."
