#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints each vemo/direct pair as a ratio of time per item.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build-bench" -DCMAKE_BUILD_TYPE=Release -DVEMO_BENCH=ON >/dev/null
cmake --build "$top/build-bench" -j "$(nproc)" >/dev/null
cd "$top"
for b in "$top"/build-bench/bench/*_bench; do
	json=$(mktemp)
	"$b" --benchmark_format=json --benchmark_min_time=0.2 >"$json"
	python3 - "$json" <<'PY'
import json, sys
times = {r["name"]: 1.0 / r["items_per_second"] for r in json.load(open(sys.argv[1]))["benchmarks"] if r.get("items_per_second")}
for name, t in sorted(times.items()):
    if name.startswith("vemo"):
        other = "direct" + name[4:]
        if other in times:
            print(f"{name[4:]:<20} vemo {t*1e9:10.1f} ns/item   direct {times[other]*1e9:10.1f} ns/item   ratio {t/times[other]:5.2f}")
PY
	rm -f "$json"
done

# Benchmarks with their own drivers print their own ratios.
for b in "$top"/build-bench/bench/*/*_bench; do
	[ -x "$b" ] && "$b"
done
