bash "$FIXTURE/../run_example.sh" text
