bash "$FIXTURE/../run_seed.sh" 3 20000
