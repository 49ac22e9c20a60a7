bash "$FIXTURE/../run_seed.sh" 2 20000
