bash "$FIXTURE/../run_seed.sh" 1 300 physics
