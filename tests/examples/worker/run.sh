bash "$FIXTURE/../run_example.sh" worker 20000
