#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the benchmarks against a release build and prints a table of ratios
# measured in this run. Nothing here fails: the table says which goals are met.
#   bench/run.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
# Everything runs on the tests' private virtual display.
[ "${2:-}" = --on-this-display ] || exec "$root/tests/on_virtual_display.sh" "$0" "$build" --on-this-display
runs=${SORATOKO_BENCH_RUNS:-9}
work=$(mktemp -d)
spooler=$work/print-spooler
cleanup() {
  [ -f "$spooler/pid" ] && "$root/tests/services/print_spooler_stop.sh" "$spooler" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
verdict() { awk -v value="$1" -v goal="$2" 'BEGIN { print (value <= goal) ? "met" : "missed" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# 1. Start-up: the program and a bare Qt window, in turn, the same number of times.
echo "start-up: $runs runs each, alternating" >&2
: > "$work/program" ; : > "$work/bare"
for _ in $(seq "$runs"); do
  (cd "$root/assets" && "$build/bench/first_frame" 500 "$build/soratoko") 2>/dev/null >> "$work/program"
  "$build/bench/first_frame" 500 "$build/bench/bare_window" 2>/dev/null >> "$work/bare"
done
program_frame=$(field first_frame_ms < "$work/program" | median)
bare_frame=$(field first_frame_ms < "$work/bare" | median)
program_rss=$(field peak_rss_kb < "$work/program" | median)
bare_rss=$(field peak_rss_kb < "$work/bare" | median)
frame_ratio=$(ratio "$program_frame" "$bare_frame")
rss_ratio=$(ratio "$program_rss" "$bare_rss")

# 2. Every action of the drill on the X display, from its key or button event
# to the frame that shows its result, with the sounds on a private sound server.
rounds=${SORATOKO_BENCH_ROUNDS:-500}
echo "drill actions: $rounds rounds of every action" >&2
sound=$work/sound
"$root/tests/services/sound_server_start.sh" "$sound" >/dev/null
(cd "$root/assets" && SORATOKO_MODULE_DIR=$build PULSE_SERVER=unix:$sound/native PULSE_COOKIE=$sound/client-cookie \
  PULSE_CLIENTCONFIG=$root/tests/services/client.conf \
  "$build/bench/drill_actions" "$rounds" "$build/soratoko") >"$work/actions" 2>"$work/actions.err" || true
"$root/tests/services/sound_server_stop.sh" "$sound" >/dev/null
action_rows=()
while read -r line; do
  name=$(echo "$line" | sed -n 's/^action=\([a-z_]*\).*/\1/p')
  p99=$(echo "$line" | field p99_ms)
  missed=$(echo "$line" | field missed)
  share=$(ratio "$p99" 16.7)
  goal=$(verdict "$share" 1.00)
  [ "$missed" = 0 ] || goal="missed ($missed without a frame)"
  action_rows+=("${name//_/ } p99|$p99 ms (p50 $(echo "$line" | field p50_ms), max $(echo "$line" | field max_ms), n $(echo "$line" | field n))|16.7 ms frame|$share (<= 1.00)|$goal")
done < <(grep '^action=' "$work/actions")
[ ${#action_rows[@]} -gt 0 ] || { action_rows+=("drill actions|not measured|-|-|not run"); tail -5 "$work/actions.err" | sed 's/^/  /' >&2; }

# 3. Print run: 100 questions, 20 jobs, through a private CUPS server with a PDF
# queue (needs root, as for the print tests). The run with the median share counts.
print_runs=${SORATOKO_BENCH_PRINT_RUNS:-3}
echo "print run: $print_runs runs of 20 jobs" >&2
print_row=("not measured" "-" "not run")
if "$root/tests/services/print_spooler_start.sh" "$spooler" >"$work/spooler.log" 2>&1; then
  : > "$work/print"
  for _ in $(seq "$print_runs"); do
    # The spooler's home, as in the tests; LPDEST or PRINTER would pick another printer.
    env -u LPDEST -u PRINTER HOME="$spooler/home" SORATOKO_MODULE_DIR="$build" "$build/bench/print_run_bench" "$root/assets" \
      "$(cat "$spooler/root")" >>"$work/print" 2>>"$work/print.err" || true
  done
  "$root/tests/services/print_spooler_stop.sh" "$spooler" >/dev/null 2>&1 || true
  sed -n 's/^\(jobs\|to_dialog\)/  &/p' "$work/print" >&2
  middle=$(sed -n '/^jobs=20 /p' "$work/print" | sort -t= -k5 -n | awk '{ line[NR] = $0 } END { if (NR) print line[int((NR + 1) / 2)] }')
  if [ -n "$middle" ]; then
    print_share=$(echo "$middle" | field share)
    print_row=("$(echo "$middle" | field program_ms) / $(echo "$middle" | field spooler_ms) ms" \
      "$print_share (<= 0.07)" "$(verdict "$print_share" 0.07)")
  else
    print_row=("no run went through" "-" "not run")
    sed 's/^/  /' "$work/print.err" | tail -5 >&2
  fi
else
  print_row=("no print spooler" "-" "not run")
  sed 's/^/  /' "$work/spooler.log" >&2
fi

# 4. The worksheet maker: 100 sets of 100 questions (2000 pages) as one PDF,
# against the spooler's time per job from the print run above, and its peak
# memory against a 20-page run. The program is run as a user runs it.
maker_runs=${SORATOKO_BENCH_MAKER_RUNS:-3}
echo "worksheet maker: $maker_runs runs of 2000 and of 20 pages" >&2
: > "$work/maker_big" ; : > "$work/maker_small"
for _ in $(seq "$maker_runs"); do
  env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "elapsed_s=%e peak_rss_kb=%M" -a -o "$work/maker_big" \
    "$build/soratoko-sheets" --kind all --count 100 --sets 100 --seed 1 --output "$work/big.pdf" >/dev/null 2>&1
  env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "elapsed_s=%e peak_rss_kb=%M" -a -o "$work/maker_small" \
    "$build/soratoko-sheets" --kind all --count 100 --sets 1 --seed 1 --output "$work/small.pdf" >/dev/null 2>&1
done
maker_page_ms=$(field elapsed_s < "$work/maker_big" | median | awk '{ printf "%.2f", $1 * 1000 / 2000 }')
maker_big_rss=$(field peak_rss_kb < "$work/maker_big" | median)
maker_small_rss=$(field peak_rss_kb < "$work/maker_small" | median)
maker_rss_ratio=$(ratio "$maker_big_rss" "$maker_small_rss")
maker_time_row=("${maker_page_ms} ms per page / no print run" "-" "not run")
if [ -n "${middle:-}" ]; then
  job_ms=$(echo "$middle" | awk -F'spooler_ms=' '{ split($2, v, " "); printf "%.1f", v[1] / 20 }')
  maker_share=$(awk -v a="$maker_page_ms" -v b="$job_ms" 'BEGIN { printf "%.4f", a / b }')
  maker_time_row=("${maker_page_ms} / ${job_ms} ms" "$maker_share (<= 0.01)" "$(verdict "$maker_share" 0.01)")
fi

# 5. The web page: its size, its start against a bare page, Return to the
# verdict in Chromium and WebKit; only when the build made the site.
web_rows=()
if [ -d "$build/site" ]; then
  echo "web page: size, $runs starts each, 1000 answers in Chromium and in WebKit" >&2
  SORATOKO_BENCH_RUNS=$runs node "$root/bench/web_bench.mjs" "$build/site" 1000 >"$work/web" 2>"$work/web.err" || true
  # One value by its exact name: "ready_ms" is not "bare_ready_ms".
  web() { tr ' ' '\n' < "$work/web" | sed -n "s/^$1=//p" | head -1; }
  if [ -n "$(web site_brotli_kb)" ]; then
    web_rows+=("site, brotli / raw|$(web site_brotli_kb) / $(web site_raw_kb) kB|$(ratio "$(web site_brotli_kb)" "$(web site_raw_kb)")|-")
    web_rows+=("wasm module, brotli / raw|$(web wasm_brotli_kb) / $(web wasm_raw_kb) kB|$(ratio "$(web wasm_brotli_kb)" "$(web wasm_raw_kb)")|-")
    web_rows+=("web: takes input / bare page|$(web ready_ms) / $(web bare_ready_ms) ms|$(ratio "$(web ready_ms)" "$(web bare_ready_ms)")|-")
    for browser in chromium webkit; do
      web_p99=$(web "${browser}_p99_ms")
      if [ -n "$web_p99" ]; then
        share=$(ratio "$web_p99" 16.7)
        handled=$(web "${browser}_handled_p99_ms")
        handled_share=$(ratio "$handled" 16.7)
        web_rows+=("$browser verdict in box p99 / frame|$handled / 16.7 ms|$handled_share (< 1.00)|$(verdict "$handled_share" 0.999)")
        web_rows+=("$browser verdict on screen p99|$web_p99 ms (median $(web "${browser}_median_ms"))|$share|the next frame")
      else
        web_rows+=("$browser verdict p99 / 60 Hz frame|not measured|-|not run")
      fi
    done
    # The maker page: a class set of 30 × 20 against the desktop maker's
    # PDF of the same options, per page; memory after 100 jobs and after a
    # job of 100 sets against after one set.
    echo "maker page: $runs class sets of 30 x 20 in Chromium, and the desktop maker's" >&2
    SORATOKO_BENCH_RUNS=$runs node "$root/bench/maker_web_bench.mjs" "$build/site" >"$work/maker_web" 2>"$work/maker_web.err" || true
    : > "$work/maker_class"
    for _ in $(seq "$maker_runs"); do
      env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "elapsed_s=%e" -a -o "$work/maker_class" \
        "$build/soratoko-sheets" --kind all --count 20 --sets 30 --seed 1 --output "$work/class.pdf" >/dev/null 2>&1
    done
    desktop_page_ms=$(field elapsed_s < "$work/maker_class" | median | awk '{ printf "%.3f", $1 * 1000 / 120 }')
    maker_web() { tr ' ' '\n' < "$work/maker_web" | sed -n "s/^$1=//p" | head -1; }
    if [ -n "$(maker_web maker_web_page_ms)" ]; then
      web_rows+=("maker page / desktop, ms a page|$(maker_web maker_web_page_ms) / $desktop_page_ms ms|$(ratio "$(maker_web maker_web_page_ms)" "$desktop_page_ms")|-")
      web_rows+=("maker page memory: 100 jobs / 1|$(maker_web heap_kb_100_jobs) / $(maker_web heap_kb_1) kB|$(ratio "$(maker_web heap_kb_100_jobs)" "$(maker_web heap_kb_1)") (<= 1.20)|$(verdict "$(ratio "$(maker_web heap_kb_100_jobs)" "$(maker_web heap_kb_1)")" 1.20)")
      web_rows+=("maker page memory: 100 sets / 1|$(maker_web heap_kb_100_sets) / $(maker_web heap_kb_1) kB|$(ratio "$(maker_web heap_kb_100_sets)" "$(maker_web heap_kb_1)") (<= 1.20)|$(verdict "$(ratio "$(maker_web heap_kb_100_sets)" "$(maker_web heap_kb_1)")" 1.20)")
    else
      web_rows+=("maker page|not measured|-|not run")
      tail -5 "$work/maker_web.err" | sed 's/^/  /' >&2
    fi
  else
    web_rows+=("web page|not measured|-|not run")
    tail -5 "$work/web.err" | sed 's/^/  /' >&2
  fi
fi

printf '\n%-34s %-28s %-22s %s\n' "benchmark" "measured" "ratio (goal)" "goal"
printf '%-34s %-28s %-22s %s\n' "first frame: program / bare Qt" "${program_frame} / ${bare_frame} ms" "$frame_ratio (<= 1.15)" "$(verdict "$frame_ratio" 1.15)"
printf '%-34s %-28s %-22s %s\n' "peak memory: program / bare Qt" "${program_rss} / ${bare_rss} kB" "$rss_ratio (<= 1.30)" "$(verdict "$rss_ratio" 1.30)"
for row in "${action_rows[@]}"; do
  IFS='|' read -r name measured baseline share goal <<<"$row"
  printf '%-34s %-28s %-22s %s\n' "$name" "$measured / $baseline" "$share" "$goal"
done
printf '%-34s %-28s %-22s %s\n' "print run: program / spooler" "${print_row[0]}" "${print_row[1]}" "${print_row[2]}"
printf '%-34s %-28s %-22s %s\n' "maker: page / spooler's job" "${maker_time_row[0]}" "${maker_time_row[1]}" "${maker_time_row[2]}"
printf '%-34s %-28s %-22s %s\n' "maker memory: 2000 / 20 pages" "${maker_big_rss} / ${maker_small_rss} kB" "$maker_rss_ratio (<= 1.20)" "$(verdict "$maker_rss_ratio" 1.20)"
for row in "${web_rows[@]}"; do
  IFS='|' read -r name measured share goal <<<"$row"
  printf '%-34s %-28s %-22s %s\n' "$name" "$measured" "$share" "$goal"
done
