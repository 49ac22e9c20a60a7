-- No input: the worker counts the primes up to 20000 (given on the command line) and
-- reports them long before the last frame.
return {frames = 400}
