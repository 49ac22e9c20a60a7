bash "$FIXTURE/../run_seed.sh" 4 20000
