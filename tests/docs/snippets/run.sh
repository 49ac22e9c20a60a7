bash "$FIXTURE/../check_snippets.sh" "$FIXTURE/../../.."
