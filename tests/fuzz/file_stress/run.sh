# The fuzz run with three threads that use the main state's Files at the same time.
FUZZ_FILES=3 bash "$FIXTURE/../run_seed.sh" 5 20000
