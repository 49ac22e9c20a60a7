bash "$FIXTURE/../run_example.sh" input
