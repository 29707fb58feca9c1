#!/usr/bin/env python3
"""Prints every figure of a bench run beside its budget: median, min and max over the runs.

Usage: report.py BENCHMARK_JSON [STARTUP_JSONL]
BENCHMARK_JSON is velmo_bench's --benchmark_out (with repetitions); STARTUP_JSONL holds one
object per run of measure_startup.sh. Exit code 1 when a figure misses its budget.
"""
import json
import statistics
import sys

MIB = 1024.0


def stats(values):
    return statistics.median(values), min(values), max(values)


def micro_rows(path):
    with open(path) as f:
        runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type") == "iteration"]
    by_name = {}
    for b in runs:
        by_name.setdefault((b["run_name"], b.get("label", "")), []).append(b)
    rows = []
    for (name, label), reps in by_name.items():
        title = name.split("/")[0] + (f" ({label})" if label else "")
        if "/" in name and not label:
            title = name
        if "x_memcpy" in reps[0]:
            budget = 4.0 if name.startswith(("ComposeFrame", "UpdateCell")) else None
            rows.append((title, "x memcpy", stats([r["x_memcpy"] for r in reps]), budget))
        else:
            unit = reps[0]["time_unit"]
            budget = 1000.0 if name.startswith("HostileLoad/") and unit == "ms" else None
            rows.append((title, unit, stats([r["real_time"] for r in reps]), budget))
    return rows


def startup_rows(path):
    with open(path) as f:
        runs = [json.loads(line) for line in f if line.strip()]
    col = lambda key, scale=1.0: [r[key] / scale for r in runs]
    ratio = [r["velmo_first_frame_ms"] / r["bare_first_frame_ms"] for r in runs]
    menu_ratio = [r["velmo_first_frame_ms"] / r["menu_first_frame_ms"] for r in runs]
    return [
        ("exec to first frame, bare Qt window", "ms", stats(col("bare_first_frame_ms")), None),
        ("exec to first frame, bare window with a menu bar", "ms",
         stats(col("menu_first_frame_ms")), None),
        ("exec to first frame, game", "ms", stats(col("velmo_first_frame_ms")), None),
        ("  game over bare window", "x", stats(ratio), 1.3),
        ("  game over bare window with a menu bar", "x", stats(menu_ratio), None),
        ("peak memory before the first game (VmHWM)", "MiB", stats(col("idle_hwm_kib", MIB)), 40),
        ("resident memory before the first game (VmRSS)", "MiB", stats(col("idle_rss_kib", MIB)), 40),
        ("CPU idle", "% core", stats(col("idle_cpu_pct")), 0.2),
        ("CPU with a ball bouncing", "% core", stats(col("bounce_cpu_pct")), 1.0),
        ("CPU with game music playing", "% core", stats(col("music_cpu_pct")), 5.0),
        ("peak memory with music (VmHWM)", "MiB", stats(col("music_hwm_kib", MIB)), 64),
        ("resident memory with music (VmRSS)", "MiB", stats(col("music_rss_kib", MIB)), 64),
    ], len(runs)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    rows = micro_rows(argv[1])
    runs_note = ""
    if len(argv) == 3:
        more, count = startup_rows(argv[2])
        rows += more
        runs_note = f", start-up over {count} runs"
    print(f"Figures (median, min, max{runs_note}):")
    print(f"{'figure':<52} {'unit':>8} {'median':>10} {'min':>10} {'max':>10} {'budget':>8}")
    missed = 0
    for title, unit, (median, low, high), budget in rows:
        verdict = ""
        if budget is not None:
            verdict = "ok" if median <= budget else "MISSED"
            missed += verdict == "MISSED"
        shown = f"{budget:g}" if budget is not None else "-"
        print(f"{title:<52} {unit:>8} {median:>10.3g} {low:>10.3g} {high:>10.3g} {shown:>8} {verdict}")
    if missed:
        print(f"{missed} budget(s) missed")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
