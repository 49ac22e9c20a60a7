bash "$FIXTURE/../run_example.sh" tilemap
