bash "$FIXTURE/../run_seed.sh" 1 20000
