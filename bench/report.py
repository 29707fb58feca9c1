#!/usr/bin/env python3
"""Prints every figure of a bench run beside its budget: median, min and max over the runs.

Usage: report.py BENCHMARK_JSON [STARTUP_JSONL [MUSIC_DIR [GAMES_JSONL [LATENCY_JSONL
                 [KEPT_SYNC_JSON [BOUNCE_JSONL [KEYS_JSONL [TUNES_JSONL]]]]]]]]
       report.py --bounce BOUNCE_JSONL
BENCHMARK_JSON is velmo_bench's --benchmark_out (with repetitions); STARTUP_JSONL holds one
object per run of measure_startup.sh; MUSIC_DIR the files of measure_music.sh. Exit code 1 when
a figure misses its budget.
GAMES_JSONL holds one object per run of measure_games.sh, LATENCY_JSONL one per run of
measure_latency.sh; KEPT_SYNC_JSON is the output of measure_kept_write.sh (absent where it could
not run); BOUNCE_JSONL holds one object per run, platform and window state of
measure_bounce.sh; KEYS_JSONL one per run and build of measure_keys.sh, TUNES_JSONL one per
run, tune and build of measure_tunes.sh.
"""
import json
import os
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
        if "median_ms" in reps[0]:
            rows += hint_rows(name, label, reps)
        elif "disagree" in reps[0]:
            rows.append((title + ": boards that disagree", "boards",
                         stats([r["disagree"] for r in reps]), 0))
        elif "heap_growth_kib" in reps[0]:
            rows.append(("heap growth, game 3 to game 50", "KiB",
                         stats([r["heap_growth_kib"] for r in reps]), 256))
            rows.append(("resident growth (VmRSS), game 3 to game 20", "KiB",
                         stats([r["rss_growth_kib"] for r in reps]), 512))
        elif "x_memcpy" in reps[0]:
            budget = 2.0 if name.startswith(("ComposeFrame", "UpdateCell")) else None
            if name.startswith("ScaledFrame") and label.endswith("3x"):
                budget = 4.0
            # Four blends a shown pixel where a copy moves it whole; one at a time it took 106.
            if name.startswith("SmoothCell"):
                budget = 60.0
            rows.append((title, "x memcpy", stats([r["x_memcpy"] for r in reps]), budget))
        elif "MiB_more" in reps[0]:
            budget = 8.0 if label == "3x" else None
            rows.append((title + " resident more than 1x", "MiB",
                         stats([r["MiB_more"] for r in reps]), budget))
            rows.append((title + " held by the copy and its art", "MiB",
                         stats([r["MiB_held"] for r in reps]), budget))
            # The larger art's PNG files are decoded as they are first drawn: the first frame of
            # a grown window stays within one tick of the 50 ms timer.
            if "first_ms" in reps[0]:
                rows.append((title + " first redraw, its art read", "ms",
                             stats([r["first_ms"] for r in reps]), 50.0))
        elif "p99_us" in reps[0]:
            rows += kept_rows(title, reps)
        else:
            unit = reps[0]["time_unit"]
            budget = 1000.0 if name.startswith("HostileLoad/") and unit == "ms" else None
            # The undo history's cost a turn, within the kept game's write's budget.
            if name.startswith(("RecordTurn", "UndoAndRedoTurn")) and unit == "us":
                budget = 2000.0
            if "bytes_per_turn" in reps[0]:
                rows.append((title + ": heap a turn holds", "B",
                             stats([r["bytes_per_turn"] for r in reps]), 1632))
            rows.append((title, unit, stats([r["real_time"] for r in reps]), budget))
    return rows


def kept_rows(title, reps):
    """The kept game's write after a turn: its mean, and its 99th percentile within 2 ms."""
    return [(title + ": mean", "us", stats([r["real_time"] for r in reps]), None),
            (title + ": 99th percentile", "us", stats([r["p99_us"] for r in reps]), 2000.0),
            (title + ": slowest", "us", stats([r["slowest_us"] for r in reps]), None)]


def kept_sync_rows(path):
    """KeepTurn of measure_kept_write.sh, on a file system mounted sync,dirsync; nothing where
    it could not run (no root for the loop mount)."""
    if not os.path.exists(path):
        return []
    with open(path) as f:
        reps = [b for b in json.load(f)["benchmarks"] if b.get("run_type") == "iteration"]
    return kept_rows("KeepTurn, synchronous file system", reps) if reps else []


def hint_rows(name, label, reps):
    """A hint's time on its median and its worst board, within the game thread's 8 ms, and the
    hints its budget cut short: on random boards none may be, on crafted worst cases the count
    is shown; where a board's best move is known, the points the hint falls short of it."""
    title = name.split("/iterations")[0] + (f" ({label})" if label else "")
    random_boards = name.startswith("HintRandomBoards/")
    rows = [
        (title + ": median hint", "ms", stats([r["median_ms"] for r in reps]), 8.0),
        (title + ": worst hint", "ms", stats([r["max_ms"] for r in reps]), 8.0),
        (title + ": cut by the budget", "hints", stats([r["cut"] for r in reps]),
         0 if random_boards or "points_short" in reps[0] else None),
    ]
    if "points_short" in reps[0]:
        rows.append((title + ": points short of the best move", "points",
                     stats([r["points_short"] for r in reps]), 0))
    return rows


def startup_rows(path):
    with open(path) as f:
        runs = [json.loads(line) for line in f if line.strip()]
    col = lambda key, scale=1.0: [r[key] / scale for r in runs]
    ratio = [r["velmo_first_frame_ms"] / r["bare_first_frame_ms"] for r in runs]
    menu_ratio = [r["velmo_first_frame_ms"] / r["menu_first_frame_ms"] for r in runs]
    idle_over_menu = [(r["idle_hwm_kib"] - r["menu_hwm_kib"]) / MIB for r in runs]
    return [
        ("exec to first frame, bare Qt window", "ms", stats(col("bare_first_frame_ms")), None),
        ("exec to first frame, bare window with a menu bar", "ms",
         stats(col("menu_first_frame_ms")), None),
        ("exec to first frame, game", "ms", stats(col("velmo_first_frame_ms")), None),
        ("  game over bare window", "x", stats(ratio), None),
        # The game's window has a menu bar, whose text alone costs the bare window a third more.
        ("  game over bare window with a menu bar", "x", stats(menu_ratio), 1.3),
        ("peak memory before the first game (VmHWM)", "MiB", stats(col("idle_hwm_kib", MIB)), 40),
        ("  bare window with a menu bar (VmHWM)", "MiB", stats(col("menu_hwm_kib", MIB)), None),
        ("  game over it, same run", "MiB", stats(idle_over_menu), 1.0),
        ("resident memory before the first game (VmRSS)", "MiB", stats(col("idle_rss_kib", MIB)), 40),
        ("CPU idle", "% core", stats(col("idle_cpu_pct")), 0.2),
        ("CPU with a ball bouncing", "% core", stats(col("bounce_cpu_pct")), 1.0),
    ] + rest_rows(runs) + [

        ("CPU with game music playing", "% core", stats(col("music_cpu_pct")), 5.0),
        ("peak memory with music (VmHWM)", "MiB", stats(col("music_hwm_kib", MIB)), 64),
        ("resident memory with music (VmRSS)", "MiB", stats(col("music_rss_kib", MIB)), 40),
        ("  anonymous (RssAnon)", "MiB", stats(col("music_anon_kib", MIB)), None),
        ("  file-backed: program, libraries, fonts (RssFile)", "MiB",
         stats(col("music_file_kib", MIB)), None),
    ] + base_music_rows(runs), len(runs)


def rest_rows(runs):
    """A game with music off: the audio device at rest once the sounds have stopped for a while,
    FluidSynth never loaded, the peak memory little above the idle start's."""
    if not all("rest_audio_threads" in r for r in runs):
        return []
    col = lambda key, scale=1.0: [r[key] / scale for r in runs]
    off_over_idle = [(r["music_off_hwm_kib"] - r["idle_hwm_kib"]) / MIB for r in runs]
    return [
        ("SDL audio threads 13 s after the last sound", "threads",
         stats(col("rest_audio_threads")), 0),
        ("FluidSynth mapped in a game with music off", "maps",
         stats(col("music_off_fluidsynth_maps")), 0),
        ("peak memory after a game with music off over idle", "MiB", stats(off_over_idle), 6.0),
    ]


def base_music_rows(runs):
    """The same figures of the base build's game, measured in the same runs."""
    if not all("base_music_rss_kib" in r for r in runs):
        return []
    col = lambda key, scale=1.0: [r[key] / scale for r in runs]
    return [
        ("base build: CPU with game music playing", "% core", stats(col("base_music_cpu_pct")), None),
        ("base build: resident memory with music (VmRSS)", "MiB",
         stats(col("base_music_rss_kib", MIB)), None),
        ("  anonymous (RssAnon)", "MiB", stats(col("base_music_anon_kib", MIB)), None),
        ("  file-backed (RssFile)", "MiB", stats(col("base_music_file_kib", MIB)), None),
    ]


def games_rows(path):
    """The real game over games in a row: what it holds after the third game, grown by the
    twentieth and by the last."""
    runs = read_lines(path)
    grown = lambda key, last: [r[key][last - 1] - r[key][2] for r in runs]
    return [
        ("real game: resident growth (VmRSS), game 3 to game 20", "KiB",
         stats(grown("rss_kib", 20)), 512),
        (f"real game: anonymous growth (RssAnon), game 3 to game {len(runs[0]['anon_kib'])}",
         "KiB", stats(grown("anon_kib", len(runs[0]["anon_kib"]))), 256),
    ]


def bounce_rows(path):
    """The bouncing ball in each window state on each platform beside the bare Qt widget that
    repaints one cell of a smoothly scaled picture, each run's game over that run's widget; the
    base build's game in the same rounds; the game idle in that state."""
    runs = read_lines(path)
    rows = []
    for key in dict.fromkeys((r["platform"], r["state"], r["screen"]) for r in runs):
        platform, state, screen = key
        same = [r for r in runs if (r["platform"], r["state"], r["screen"]) == key]
        col = lambda k: [r[k] for r in same]
        over = [r["bounce_cpu_pct"] / r["bare_bounce_cpu_pct"] for r in same]
        rows += [
            (f"bounce CPU, {platform} {state} ({screen}): bare Qt widget", "% core",
             stats(col("bare_bounce_cpu_pct")), None),
            ("  game", "% core", stats(col("bounce_cpu_pct")), None),
            ("  game's own thread", "% core", stats(col("bounce_main_pct")), None),
            ("  game over bare widget", "x", stats(over), 1.1),
        ]
        if all("bare_bounce_main_pct" in r for r in same):
            rows.append(("  bare widget's own thread", "% core", stats(col("bare_bounce_main_pct")),
                         None))
        if all("bounce_audio_pct" in r for r in same):
            # The bare widget plays no sound: an audio device left open shows here.
            rows += [
                ("  SDL's audio threads", "% core", stats(col("bounce_audio_pct")), None),
                ("  game but its audio threads over bare widget", "x",
                 stats([(r["bounce_cpu_pct"] - r["bounce_audio_pct"]) / r["bare_bounce_cpu_pct"]
                        for r in same]), None),
            ]
        if all("base_bounce_cpu_pct" in r for r in same):
            rows += [
                ("  base build's game", "% core", stats(col("base_bounce_cpu_pct")), None),
                ("  base build's game over bare widget", "x",
                 stats([r["base_bounce_cpu_pct"] / r["bare_bounce_cpu_pct"] for r in same]), None),
                ("  game over base build's", "x",
                 stats([r["bounce_cpu_pct"] / r["base_bounce_cpu_pct"] for r in same]), None),
                ("  base build's game idle", "% core", stats(col("base_idle_cpu_pct")), None),
            ]
        if all("hwm_kib" in r and "base_hwm_kib" in r for r in same):
            rows += [
                ("  game's peak memory (VmHWM)", "MiB", stats([r["hwm_kib"] / MIB for r in same]),
                 None),
                ("  base build's game's peak memory", "MiB",
                 stats([r["base_hwm_kib"] / MIB for r in same]), None),
            ]
        # Shown to two decimals, as "0.00 %".
        rows.append(("  game idle", "% core", stats(col("idle_cpu_pct")), 0.005))
    return rows


def read_lines(path):
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


def music_rows(folder):
    """CPU per minute of music beside the base build, track starts, an hour of track changes,
    and the sound of every tune before and after."""
    by_build = lambda lines, build: [line["result"] for line in lines if line["build"] == build]
    cpu = read_lines(os.path.join(folder, "cpu.jsonl"))
    key = "audio_thread_cpu_s_per_music_minute"
    new, base = [r[key] for r in by_build(cpu, "new")], [r[key] for r in by_build(cpu, "base")]
    # The builds take turns. The machine's other work only ever adds time, by up to a half in
    # one run and by a fifth between the medians of twenty: the least of each build's runs is
    # its own cost.
    ratio = min(new) / min(base)
    cold = read_lines(os.path.join(folder, "cold.jsonl"))
    cold_new, cold_base = by_build(cold, "new"), by_build(cold, "base")
    buffer_ms = cold_new[0]["buffer_ms"]
    hour = [line["result"] for line in read_lines(os.path.join(folder, "hour.jsonl"))]
    rows = [
        ("audio thread CPU per minute of music", "s", stats(new), None),
        ("  base build", "s", stats(base), None),
        # Runs of one build on a busy machine spread by a few per cent.
        ("  over the base build (ratio of the least runs)", "x", (ratio, ratio, ratio), 1.05),
        ("longest mixing callback at a cold track start", "ms",
         stats([r["longest_callback_ms"] for r in cold_new]), buffer_ms),
        ("  base build", "ms", stats([r["longest_callback_ms"] for r in cold_base]), None),
        ("bytes read on the audio thread at 7 cold track starts", "B",
         stats([r["audio_thread_read_bytes"] for r in cold_new]), 0),
        ("  base build", "B", stats([r["audio_thread_read_bytes"] for r in cold_base]), None),
        ("hour of track changes: resident, no tune open", "MiB",
         stats([r["end_rss_kib"] / MIB for r in hour]), None),
        ("  growth once every tune has played", "KiB", stats([r["growth_kib"] for r in hour]), 1024),
        ("  peak while a tune plays", "MiB", stats([r["peak_rss_kib"] / MIB for r in hour]), None),
    ]
    return rows + worst_rows(folder) + sound_rows(folder)


def worst_rows(folder):
    """The costliest tunes and effects the check lets through, each in the running game after
    its own: resident memory at its peak over what the game held before, and once it is over
    (a closed tune's events stay with the allocator; the mixer keeps every effect)."""
    runs = [line["result"] for line in read_lines(os.path.join(folder, "worst.jsonl"))]
    rows = []
    for kind in ("tunes", "effects"):
        for i, sound in enumerate(runs[0][kind]):
            grown = lambda key: stats([r[kind][i][key] / MIB for r in runs])
            rows += [
                (f"worst {kind[:-1]}, {sound['sound']}: resident growth at peak", "MiB",
                 grown("peak_growth_kib"), 24.0),
                ("  once it is over", "MiB", grown("kept_kib"), None),
            ]
    return rows


def sound_rows(folder):
    """Each tune under the base build's synthesizer settings and this build's: the same notes,
    loudness and colour, as differences between the two. The offline renders are repeatable to
    the sample. Through the device a tune starts after the synthesizer has run for however long
    the open took, so its chorus and reverb start from another point each run: that moves the
    peak of a short tune by up to half a decibel and the weakest bands of its spectrum (40 dB
    and more below the strongest) by more. The device's bands are therefore shown beside the
    offline ones without a budget."""
    stats_lines = read_lines(os.path.join(folder, "stats.jsonl"))
    before = {s["tune"]: s for s in stats_lines if s["settings"] == "defaults"}
    after = {s["tune"]: s for s in stats_lines if s["settings"] == "game"}
    held = {s["tune"]: s for s in stats_lines if s["settings"] == "game, all"}
    whole = {s["tune"]: s for s in stats_lines if s["settings"] == "game, whole"}
    renders = {line["build"]: {r["tune"]: r for r in line["result"]["renders"]}
               for line in read_lines(os.path.join(folder, "renders.jsonl"))}
    apart = lambda x, y: max(abs(p - q) for p, q in zip(x["band_db"], y["band_db"]))
    one = lambda v: (v, v, v)
    rows = []
    for tune in sorted(before):
        b, a = before[tune], after[tune]
        name = tune.rsplit(".", 1)[0]
        rb, ra = renders["base"][name], renders["new"][name]
        rows += [
            (f"{name}: note-ons, base {b['note_ons']}", "diff", one(a["note_ons"] - b["note_ons"]), 0),
            (f"{name}: most voices at once, base {b['max_voices']}", "voices", one(a["max_voices"]),
             a["polyphony"]),
            (f"{name}: most apart of 10 octave bands, offline", "dB diff", one(apart(a, b)), 1.0),
            # The synthesizer holds the tables of the tunes played so far: with the tune's own
            # or every tune's, the render is the whole font's to the sample.
            (f"{name}: offline renders unlike the whole font's, of 2", "renders",
             one(sum(s[tune]["hash"] != whole[tune]["hash"] for s in (after, held))), 0),
            # The offline margin of a decibel and the half decibel the device adds.
            (f"{name}: device render peak, base {rb['peak_dbfs']:.2f} dBFS", "dB diff",
             one(abs(ra["peak_dbfs"] - rb["peak_dbfs"])), 1.5),
            (f"{name}: device render RMS, base {rb['rms_dbfs']:.2f} dBFS", "dB diff",
             one(abs(ra["rms_dbfs"] - rb["rms_dbfs"])), 0.5),
            (f"{name}: most apart of 10 octave bands, device", "dB diff", one(apart(ra, rb)), None),
        ]
    return rows


def latency_rows(path):
    """The window while the first balls of a new game appear at the slowest delays: each run's
    slowest reply to a ping, its repaint after an expose, its resize, and each road out."""
    runs = read_lines(path)
    col = lambda key: stats([r[key] for r in runs])
    rows = [
        ("busy window: slowest ping reply of a run", "ms", col("ping_max_ms"), 100.0),
        ("busy window: pings never answered", "pings", col("unanswered"), 0),
        ("busy window: repainted after an expose", "ms", col("expose_ms"), 50.0),
        ("busy window: resized", "ms", col("resize_ms"), 100.0),
    ]
    for road, name in (("close", "the close box"), ("TERM", "SIGTERM"), ("HUP", "SIGHUP"),
                       ("INT", "SIGINT")):
        rows.append((f"busy window: ended by {name}, game kept", "ms", col(f"end_{road}_ms"),
                     1000.0))
    return rows


def key_rows(path):
    """The first key of a run that plays a sound beside the same key once a sound has played:
    the hint's route drawn within 2 ms of its key, and the new game's appearing ended no later
    than after a later F2 (the scene's frames keep the clock to a few milliseconds); each with
    the base build's game of the same runs below it."""
    runs = read_lines(path)
    by_build = lambda build: [r for r in runs if r["build"] == build]
    figures = [
        ("first H of a run: key to route drawn", "ms", lambda r: r["first_h_ms"], 2.0),
        ("  H once a sound has played", "ms", lambda r: r["later_h_ms"], None),
        ("first F2 of a run: key to the new game shown", "ms", lambda r: r["first_f2_ms"], None),
        ("  F2 once a sound has played", "ms", lambda r: r["later_f2_ms"], None),
        ("  first F2 over a later one", "x", lambda r: r["first_f2_ms"] / r["later_f2_ms"], 1.02),
    ]
    rows = []
    for title, unit, figure, budget in figures:
        rows.append((title, unit, stats([figure(r) for r in by_build("new")]), budget))
        if by_build("base"):
            rows.append(("    base build", unit, stats([figure(r) for r in by_build("base")]),
                         None))
    return rows


def tune_rows(path):
    """The real game's resident memory while each game tune plays, within 40 MiB, the base
    build's below each."""
    runs = read_lines(path)
    rows = []
    for tune in dict.fromkeys(r["tune"] for r in runs):
        for build, title, budget in (("new", f"resident memory while {tune} plays (VmRSS)", 40),
                                     ("base", "    base build", None)):
            same = [r["rss_kib"] / MIB for r in runs if r["tune"] == tune and r["build"] == build]
            if same:
                rows.append((title, "MiB", stats(same), budget))
    return rows


def main(argv):
    if len(argv) == 3 and argv[1] == "--bounce":
        return print_rows(bounce_rows(argv[2]), "")
    if len(argv) not in range(2, 11):
        print(__doc__, file=sys.stderr)
        return 2
    rows = micro_rows(argv[1])
    runs_note = ""
    if len(argv) >= 3:
        more, count = startup_rows(argv[2])
        rows += more
        runs_note = f", start-up over {count} runs"
    if len(argv) >= 4:
        rows += music_rows(argv[3])
    if len(argv) >= 5:
        rows += games_rows(argv[4])
    if len(argv) >= 6:
        rows += latency_rows(argv[5])
    if len(argv) >= 7:
        rows += kept_sync_rows(argv[6])
    if len(argv) >= 8:
        rows += bounce_rows(argv[7])
    if len(argv) >= 9:
        rows += key_rows(argv[8])
    if len(argv) >= 10:
        rows += tune_rows(argv[9])
    return print_rows(rows, runs_note)


def print_rows(rows, runs_note):
    print(f"Figures (median, min, max{runs_note}):")
    print(f"{'figure':<58} {'unit':>8} {'median':>10} {'min':>10} {'max':>10} {'budget':>8}")
    missed = 0
    for title, unit, (median, low, high), budget in rows:
        verdict = ""
        if budget is not None:
            verdict = "ok" if median <= budget else "MISSED"
            missed += verdict == "MISSED"
        shown = f"{budget:g}" if budget is not None else "-"
        print(f"{title:<58} {unit:>8} {median:>10.3g} {low:>10.3g} {high:>10.3g} {shown:>8} {verdict}")
    if missed:
        print(f"{missed} budget(s) missed")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
