bash "$FIXTURE/../run_example.sh" physics
