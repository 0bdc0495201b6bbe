#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the benchmarks against a release build and prints a table of ratios
# measured in this run. Nothing here fails: the table says which goals are met.
#   bench/run.sh BUILD_FOLDER [WINDOWS_BUILD_FOLDER]
# With a Windows build (./dev windows with -DSORATOKO_BENCH=ON), the Windows
# program is measured under wine too.
set -euo pipefail
build=$(cd "$1" && pwd)
windows=${2:-}
[ -z "$windows" ] || [ "$windows" = --on-this-display ] || windows=$(cd "$windows" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
# Everything runs on the tests' private virtual display.
if [ "${*: -1}" != --on-this-display ]; then
  exec "$root/tests/on_virtual_display.sh" "$0" "$build" ${windows:+"$windows"} --on-this-display
fi
[ "$windows" != --on-this-display ] || windows=""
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
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# The table: a row is what was measured, its baseline, the ratio and its goal,
# and whether the goal is met; a figure that misses it says MISSED.
rows=()
add_row() { # name, measured, baseline, ratio, goal (the highest ratio met, or -)
  local mark="-"
  [ "$5" = - ] || [ "$4" = - ] || mark=$(awk -v value="$4" -v goal="$5" 'BEGIN { print (value <= goal) ? "met" : "MISSED" }')
  rows+=("$1|$2|$3|$4|$([ "$5" = - ] && echo - || echo "<= $5")|$mark")
}

# A row of two medians of one field: the program's runs against the baseline's.
add_median_row() { # name, field, unit, results, baseline results, baseline name, goal
  local value base
  value=$(field "$2" < "$4" | median)
  base=$(field "$2" < "$5" | median)
  if [ -n "$value" ] && [ -n "$base" ]; then
    add_row "$1" "$value $3" "$6 $base $3" "$(ratio "$value" "$base")" "$7"
  else
    add_row "$1" "not measured" - - -
  fi
}
# A row for each action that drill_actions measured: its p99 against a frame.
add_action_rows() { # prefix, results, errors
  local line name p99 missed frames goal measured=0
  while read -r line; do
    name=$(echo "$line" | sed -n 's/^action=\([a-z_]*\).*/\1/p')
    p99=$(echo "$line" | field p99_ms)
    missed=$(echo "$line" | field missed)
    [ "$missed" = 0 ] || name="$name ($missed without a frame)"
    frames=$(echo "$line" | field frames_p99)
    # A bare page's or a bare window's action is the toolkit's own floor,
    # shown beside the program's.
    goal=1.00
    [[ $name != *bare_* ]] || goal=-
    add_row "$1${name//_/ }, p99" "$p99 ms (p50 $(echo "$line" | field p50_ms), max $(echo "$line" | field max_ms), n $(echo "$line" | field n)${frames:+, frame $frames})" \
      "60 Hz frame 16.7 ms" "$(ratio "$p99" 16.7)" "$goal"
    measured=$((measured + 1))
  done < <(grep '^action=' "$2")
  if [ "$measured" -eq 0 ]; then
    add_row "$1drill actions" "not measured" - - -
    tail -5 "$3" | sed 's/^/  /' >&2
  fi
}

# A row for each action of the practice page in a browser: its p99 against
# the p99 of a tap on a bare page's button in the same browser, the floor for
# the same event; every action of the page is a tap.
add_practice_rows() { # browser, results, errors
  local line name p99 missed bare measured=0
  bare=$(grep "^action=$1_bare_page_tap " "$2" | field p99_ms || true)
  while read -r line; do
    name=$(echo "$line" | sed -n "s/^action=$1_\([a-z_]*\).*/\1/p")
    [ "$name" != bare_page_tap ] || continue
    p99=$(echo "$line" | field p99_ms)
    missed=$(echo "$line" | field missed)
    [ "$missed" = 0 ] || name="$name ($missed without a frame)"
    add_row "$1 practice: ${name//_/ }, p99" "$p99 ms (p50 $(echo "$line" | field p50_ms), max $(echo "$line" | field max_ms), n $(echo "$line" | field n), frame $(echo "$line" | field frames_p99))" \
      "bare page tap $bare ms" "$(ratio "$p99" "$bare")" 1.05
    measured=$((measured + 1))
  done < <([ -z "$bare" ] || grep "^action=$1_" "$2")
  if [ "$measured" -eq 0 ]; then
    echo "bench: the practice page's actions in $1 could not be measured" >&2
    tail -5 "$3" | sed 's/^/  /' >&2
    exit 1
  fi
}

# 1. Start-up: the program and a bare Qt window, in turn, the same number of times.
echo "start-up: $runs runs each, alternating" >&2
: > "$work/program" ; : > "$work/bare"
for _ in $(seq "$runs"); do
  (cd "$root/assets" && "$build/bench/first_frame" 500 "$build/soratoko") 2>/dev/null >> "$work/program"
  "$build/bench/first_frame" 500 "$build/bench/bare_window" 2>/dev/null >> "$work/bare"
done
add_median_row "first frame" first_frame_ms ms "$work/program" "$work/bare" "bare Qt window" 1.10
add_median_row "peak memory at start" peak_rss_kb kB "$work/program" "$work/bare" "bare Qt window" 1.30

# 2. Every action of the drill on the X display, from its key or button event
# to the frame that shows its result, with the sounds on a private sound server.
rounds=${SORATOKO_BENCH_ROUNDS:-500}
echo "drill actions: $rounds rounds of every action" >&2
sound=$work/sound
"$root/tests/services/sound_server_start.sh" "$sound" >/dev/null
(cd "$root/assets" && SORATOKO_MODULE_DIR=$build PULSE_SERVER=unix:$sound/native PULSE_COOKIE=$sound/client-cookie \
  PULSE_CLIENTCONFIG=$root/tests/services/client.conf \
  "$build/bench/drill_actions" "$rounds" "$build/soratoko") >"$work/actions" 2>"$work/actions.err" || true
# The same count box and clicks in a bare Qt window.
"$build/bench/drill_actions" bare "$rounds" "$build/bench/bare_count_box" >>"$work/actions" 2>>"$work/actions.err" || true
# Memory: the drill's peak after a whole quiz of 100 questions with their
# sounds, against the bare window playing one sound the same way.
echo "memory: $runs quizzes of 100 questions, and $runs bare windows with a sound" >&2
: > "$work/quiz" ; : > "$work/bare_sound"
for _ in $(seq "$runs"); do
  (cd "$root/assets" && SORATOKO_MODULE_DIR=$build PULSE_SERVER=unix:$sound/native PULSE_COOKIE=$sound/client-cookie \
    PULSE_CLIENTCONFIG=$root/tests/services/client.conf \
    "$build/bench/drill_actions" quiz "$build/soratoko") >>"$work/quiz" 2>>"$work/quiz.err" || true
  PULSE_SERVER=unix:$sound/native PULSE_COOKIE=$sound/client-cookie PULSE_CLIENTCONFIG=$root/tests/services/client.conf \
    /usr/bin/time -f "peak_rss_kb=%M" -a -o "$work/bare_sound" \
    "$build/bench/bare_sound_window" "$root/assets/maru1.wav" >/dev/null 2>&1 || true
done
"$root/tests/services/sound_server_stop.sh" "$sound" >/dev/null
add_median_row "peak memory after a quiz of 100" peak_rss_kb kB "$work/quiz" "$work/bare_sound" "bare window, a sound" 1.30
grep -q "^questions=" "$work/quiz" || tail -5 "$work/quiz.err" | sed "s/^/  /" >&2
add_action_rows "" "$work/actions" "$work/actions.err"

# 3. Print run: 100 questions, 20 one-sheet jobs, through a private CUPS
# server with a PDF queue (needs root, as for the print tests): the program's
# time per sheet from the print dialog's OK, with the spooler holding the
# jobs until the run is over, and the time the dialog takes to open against
# Qt's own print dialog alone, from the run with the median program time.
print_runs=${SORATOKO_BENCH_PRINT_RUNS:-3}
echo "print run: $print_runs runs of 20 jobs, and $runs bare print dialogs" >&2
print_sheet_ms="" print_note="no print spooler"
if "$root/tests/services/print_spooler_start.sh" "$spooler" >"$work/spooler.log" 2>&1; then
  : > "$work/print" ; : > "$work/bare_dialog"
  for _ in $(seq "$print_runs"); do
    # The spooler's home, as in the tests; LPDEST or PRINTER would pick another printer.
    env -u LPDEST -u PRINTER HOME="$spooler/home" SORATOKO_MODULE_DIR="$build" "$build/bench/print_run_bench" "$root/assets" \
      "$(cat "$spooler/root")" >>"$work/print" 2>>"$work/print.err" || true
  done
  for _ in $(seq "$runs"); do
    env -u LPDEST -u PRINTER HOME="$spooler/home" CUPS_SERVER="$(cat "$spooler/root")/cups.sock" \
      "$build/bench/bare_print_dialog" >>"$work/bare_dialog" 2>/dev/null || true
  done
  "$root/tests/services/print_spooler_stop.sh" "$spooler" >/dev/null 2>&1 || true
  sed -n 's/^\(jobs\|to_dialog\)/  &/p' "$work/print" >&2
  middle=$(paste -d' ' <(sed -n '/^jobs=/p' "$work/print") <(sed -n '/^to_dialog_ms=/p' "$work/print") |
    grep '^jobs=20 ' | sort -t= -k3 -n | awk '{ line[NR] = $0 } END { if (NR) print line[int((NR + 1) / 2)] }')
  if [ -n "$middle" ]; then
    to_dialog_ms=$(echo "$middle" | field to_dialog_ms)
    print_sheet_ms=$(echo "$middle" | field program_ms | awk -v dialog="$to_dialog_ms" '{ printf "%.2f", ($1 - dialog) / 20 }')
    bare_dialog_ms=$(field dialog_ms < "$work/bare_dialog" | median)
    if [ -n "$bare_dialog_ms" ]; then
      add_row "print dialog opens" "$to_dialog_ms ms" "bare QPrintDialog $bare_dialog_ms ms" "$(ratio "$to_dialog_ms" "$bare_dialog_ms")" 1.10
    else
      add_row "print dialog opens" "$to_dialog_ms ms" "no bare dialog" - -
    fi
  else
    print_note="no run went through"
    sed 's/^/  /' "$work/print.err" | tail -5 >&2
  fi
else
  sed 's/^/  /' "$work/spooler.log" >&2
fi

# 4. The worksheet maker: 100 sets of 100 questions (2000 pages) as one PDF,
# its time per page, and its peak memory against a 20-page run. The program
# is run as a user runs it.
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

# 5. The toolkit's floor for a sheet: the texts of the maker's first page,
# written on one page with QPdfWriter by a bare program, page after page.
echo "bare page: 200 pages" >&2
mkdir -p "$work/bare_pages"
pdftotext -f 1 -l 1 -layout "$work/small.pdf" "$work/page.txt" 2>/dev/null || : > "$work/page.txt"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$build/bench/bare_page" "$work/page.txt" 200 "$work/bare_pages" \
  >"$work/bare_page" 2>/dev/null || true
bare_page_ms=$(field page_ms < "$work/bare_page")
if [ -n "$bare_page_ms" ]; then
  if [ -n "$print_sheet_ms" ]; then
    add_row "print run, a sheet" "$print_sheet_ms ms" "bare page $bare_page_ms ms" "$(ratio "$print_sheet_ms" "$bare_page_ms")" 1.50
  else
    add_row "print run, a sheet" "$print_note" "bare page $bare_page_ms ms" - -
  fi
  add_row "maker, a page of 2000" "$maker_page_ms ms" "bare page $bare_page_ms ms" "$(ratio "$maker_page_ms" "$bare_page_ms")" 1.50
else
  add_row "printed sheets" "no bare page" - - -
fi
add_row "maker memory, 2000 pages" "$maker_big_rss kB" "20 pages $maker_small_rss kB" "$maker_rss_ratio" 1.20

# 4b. A classroom worksheet of year 2 (boxes, furigana, larger type) against
# the drill's layout of the same questions, per page, in one run.
: > "$work/worksheet_pages" ; : > "$work/drill_pages"
for _ in $(seq "$maker_runs"); do
  for layout in worksheet drill; do
    env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "elapsed_s=%e" -a -o "$work/${layout}_pages" \
      "$build/soratoko-sheets" --grade 2 --count 100 --sets 40 --seed 1 --layout "$layout" \
      --output "$work/$layout.pdf" >/dev/null 2>&1
  done
done
per_page() { # the runs' file, the PDF: the median milliseconds per page
  local pages
  pages=$(pdfinfo "$2" 2>/dev/null | sed -n 's/^Pages: *//p')
  [ -n "$pages" ] && field elapsed_s < "$1" | median | awk -v pages="$pages" '{ printf "%.3f", $1 * 1000 / pages }'
}
worksheet_page_ms=$(per_page "$work/worksheet_pages" "$work/worksheet.pdf")
drill_page_ms=$(per_page "$work/drill_pages" "$work/drill.pdf")
if [ -n "$worksheet_page_ms" ] && [ -n "$drill_page_ms" ]; then
  add_row "maker, a year-2 worksheet page" "$worksheet_page_ms ms" "drill layout $drill_page_ms ms" \
    "$(ratio "$worksheet_page_ms" "$drill_page_ms")" 3.00
else
  echo "bench: the worksheet pages could not be measured" >&2
  exit 1
fi

# 5b. What a pupil hands in, natively with the records' own code: the xAPI
# statements, the table, the QR code's text and the result card of 20,000
# answers, its time per answer and its peak memory against 10 answers'.
echo "hand-in: statements, table, summary and card of 20000 and of 10 answers, $runs rounds each" >&2
: > "$work/hand_in_big" ; : > "$work/hand_in_small"
/usr/bin/time -f "peak_rss_kb=%M" -a -o "$work/hand_in_big" "$build/bench/hand_in_bench" 20000 "$runs" >>"$work/hand_in_big" 2>&1 || true
/usr/bin/time -f "peak_rss_kb=%M" -a -o "$work/hand_in_small" "$build/bench/hand_in_bench" 10 "$runs" >>"$work/hand_in_small" 2>&1 || true
hand_in_big_ms=$(field hand_in_ms < "$work/hand_in_big")
hand_in_small_ms=$(field hand_in_ms < "$work/hand_in_small")
if [ -n "$hand_in_big_ms" ] && [ -n "$hand_in_small_ms" ]; then
  per_big=$(awk -v t="$hand_in_big_ms" 'BEGIN { printf "%.4f", t / 20000 }')
  per_small=$(awk -v t="$hand_in_small_ms" 'BEGIN { printf "%.4f", t / 10 }')
  add_row "hand-in of 20000 answers, per answer" "$per_big ms ($hand_in_big_ms ms)" "10 answers $per_small ms" "$(ratio "$per_big" "$per_small")" 1.00
  add_row "hand-in of 20000 answers, memory" "$(field peak_rss_kb < "$work/hand_in_big") kB" \
    "10 answers $(field peak_rss_kb < "$work/hand_in_small") kB" \
    "$(ratio "$(field peak_rss_kb < "$work/hand_in_big")" "$(field peak_rss_kb < "$work/hand_in_small")")" -
else
  add_row "hand-in" "not measured" - - -
  tail -5 "$work/hand_in_big" | sed 's/^/  /' >&2
fi

# 5c. The practice page's next question, natively with the core's own code,
# with a year of practice in the records (200 days of 60 first tries) against
# with none. Chosen again from every record at each step, it would grow with
# them; the goal asks that a year cost no more than a second draw of a fresh
# question, as the boxes kept up step by step would.
echo "practice: the next question with a year of records and with none, 101 calls each" >&2
"$build/bench/practice_next_bench" 200 101 >"$work/practice_year" 2>&1 || true
"$build/bench/practice_next_bench" 0 101 >"$work/practice_none" 2>&1 || true
practice_year_ms=$(field next_ms < "$work/practice_year")
practice_none_ms=$(field next_ms < "$work/practice_none")
if [ -n "$practice_year_ms" ] && [ -n "$practice_none_ms" ]; then
  add_row "practice: next question, a year of records" \
    "$practice_year_ms ms ($(field entries < "$work/practice_year") records, $(field boxed < "$work/practice_year") boxed)" \
    "none $practice_none_ms ms" "$(ratio "$practice_year_ms" "$practice_none_ms")" 2.00
else
  echo "bench: the practice page's next question could not be measured" >&2
  tail -5 "$work/practice_year" "$work/practice_none" | sed 's/^/  /' >&2
  exit 1
fi

# 6. The web page: its size, its start against a bare page, Return to the
# verdict in Chromium and WebKit; only when the build made the site.
if [ -d "$build/site" ]; then
  echo "web page: size, $runs starts each, 1000 answers in Chromium and in WebKit" >&2
  SORATOKO_BENCH_RUNS=$runs node "$root/bench/web_bench.mjs" "$build/site" 1000 >"$work/web" 2>"$work/web.err" || true
  # One value by its exact name: "ready_ms" is not "bare_ready_ms".
  web() { tr ' ' '\n' < "$work/web" | sed -n "s/^$1=//p" | head -1; }
  if [ -n "$(web site_brotli_kb)" ]; then
    add_row "web site, brotli" "$(web site_brotli_kb) kB" "raw $(web site_raw_kb) kB" "$(ratio "$(web site_brotli_kb)" "$(web site_raw_kb)")" -
    add_row "wasm module, brotli" "$(web wasm_brotli_kb) kB" "raw $(web wasm_raw_kb) kB" "$(ratio "$(web wasm_brotli_kb)" "$(web wasm_raw_kb)")" -
    add_row "web page takes input" "$(web ready_ms) ms" "bare page $(web bare_ready_ms) ms" "$(ratio "$(web ready_ms)" "$(web bare_ready_ms)")" -
    for browser in chromium webkit; do
      web_p99=$(web "${browser}_p99_ms")
      if [ -n "$web_p99" ]; then
        share=$(ratio "$web_p99" 16.7)
        handled=$(web "${browser}_handled_p99_ms")
        handled_share=$(ratio "$handled" 16.7)
        add_row "$browser: verdict in its box, p99" "$handled ms" "60 Hz frame 16.7 ms" "$handled_share" 1.00
        add_row "$browser: verdict on screen, p99" "$web_p99 ms (p50 $(web "${browser}_median_ms"))" "60 Hz frame 16.7 ms" "$share" -
      else
        add_row "$browser: verdict" "not measured" - - -
      fi
    done
    # Every action of the drill page, as on the desktop, in both browsers;
    # then the same rounds on a drill page that keeps no records, built
    # here from the same sources, for the verdict against it.
    web_rounds=${SORATOKO_BENCH_WEB_ROUNDS:-$rounds}
    echo "web page: $web_rounds rounds of every action in Chromium and in WebKit, with the records kept and without" >&2
    without_records=""
    if node "$root/web/tools/build_site.mjs" --root "$root" --wasm "$build/site/soratoko_core.wasm" \
        --records-wasm "$build/site/soratoko_records.wasm" --class-wasm "$build/site/soratoko_class.wasm" \
        --practice-wasm "$build/site/soratoko_practice.wasm" \
        --out "$work/site-without-records" \
        --work "$work/site-without-records-work" --without-records >"$work/site-without-records.log" 2>&1; then
      without_records=$work/site-without-records
    else
      tail -5 "$work/site-without-records.log" | sed 's/^/  /' >&2
    fi
    node "$root/bench/web_actions.mjs" "$build/site" "$web_rounds" $without_records >"$work/web_actions" 2>"$work/web_actions.err" || true
    add_action_rows "" "$work/web_actions" "$work/web_actions.err"
    for browser in chromium webkit; do
      line=$(grep "^verdict=$browser " "$work/web_actions" || true)
      kept=$(echo "$line" | field records_p99_ms)
      without=$(echo "$line" | field without_p99_ms)
      if [ -n "$kept" ] && [ -n "$without" ]; then
        add_row "$browser: verdict with the records kept, p99" "$kept ms (p50 $(echo "$line" | field records_p50_ms), n $(echo "$line" | field records_n))" \
          "without records $without ms" "$(ratio "$kept" "$without")" 1.10
      else
        add_row "$browser: verdict with the records kept" "not measured" - - -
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
      add_row "maker page, a page" "$(maker_web maker_web_page_ms) ms" "desktop maker $desktop_page_ms ms" "$(ratio "$(maker_web maker_web_page_ms)" "$desktop_page_ms")" -
      add_row "maker page memory, 100 jobs" "$(maker_web heap_kb_100_jobs) kB" "one job $(maker_web heap_kb_1) kB" "$(ratio "$(maker_web heap_kb_100_jobs)" "$(maker_web heap_kb_1)")" 1.20
      add_row "maker page memory, 100 sets" "$(maker_web heap_kb_100_sets) kB" "one job $(maker_web heap_kb_1) kB" "$(ratio "$(maker_web heap_kb_100_sets)" "$(maker_web heap_kb_1)")" 1.20
    else
      add_row "maker page" "not measured" - - -
      tail -5 "$work/maker_web.err" | sed 's/^/  /' >&2
    fi
    # The records page's first view with a year of records against with ten answers.
    echo "records page: its first view with a year of records and with ten answers, in Chromium and in WebKit" >&2
    node "$root/bench/records_web_bench.mjs" "$build/site" >"$work/records_web" 2>"$work/records_web.err" || true
    records_web() { tr ' ' '\n' < "$work/records_web" | sed -n "s/^$1=//p" | head -1; }
    for browser in chromium webkit; do
      year_ms=$(records_web "${browser}_records_year_ms")
      if [ -n "$year_ms" ]; then
        ten_ms=$(records_web "${browser}_records_ten_ms")
        add_row "$browser: records page, a year" "$year_ms ms" "ten answers $ten_ms ms" "$(ratio "$year_ms" "$ten_ms")" -
      else
        add_row "$browser: records page" "not measured" - - -
        tail -5 "$work/records_web.err" | sed 's/^/  /' >&2
      fi
    done
    # The class page: forty pupils' years of records added at once, against one pupil's.
    echo "class page: forty pupils' hand-ins of a year each against one pupil's, in Chromium" >&2
    node "$root/bench/class_web_bench.mjs" "$build/site" >"$work/class_web" 2>"$work/class_web.err" || true
    class_web() { tr ' ' '\n' < "$work/class_web" | sed -n "s/^$1=//p" | head -1; }
    if [ -n "$(class_web class_forty_add_ms)" ]; then
      add_row "class page, 40 pupils' years added ($(class_web class_hand_in_mb) MB each)" "$(class_web class_forty_add_ms) ms" "one pupil $(class_web class_one_add_ms) ms" "$(ratio "$(class_web class_forty_add_ms)" "$(class_web class_one_add_ms)")" -
      add_row "class page, the table's first view, 40 pupils" "$(class_web class_forty_show_ms) ms" "one pupil $(class_web class_one_show_ms) ms" "$(ratio "$(class_web class_forty_show_ms)" "$(class_web class_one_show_ms)")" -
      add_row "class page memory, 40 pupils" "$(class_web class_forty_kb) kB" "one pupil $(class_web class_one_kb) kB" "$(ratio "$(class_web class_forty_kb)" "$(class_web class_one_kb)")" -
    else
      add_row "class page" "not measured" - - -
      tail -5 "$work/class_web.err" | sed 's/^/  /' >&2
    fi
    # The practice page: every action, tapped, against a bare page's tap.
    practice_rounds=${SORATOKO_BENCH_PRACTICE_ROUNDS:-200}
    echo "practice page: $practice_rounds rounds of every action in Chromium and in WebKit, and bare taps" >&2
    node "$root/bench/practice_web_bench.mjs" "$build/site" "$practice_rounds" >"$work/practice_web" 2>"$work/practice_web.err" || true
    add_practice_rows chromium "$work/practice_web" "$work/practice_web.err"
    add_practice_rows webkit "$work/practice_web" "$work/practice_web.err"
  else
    add_row "web page" "not measured" - - -
    tail -5 "$work/web.err" | sed 's/^/  /' >&2
  fi
fi

# 7. The Windows program under wine: its first frame against a bare window
# of the same static Qt for Windows, and its actions as above, with its
# sounds going through ALSA to a private sound server.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ -n "$windows" ] && [ -f "$windows/soratoko.exe" ] && [ -f "$windows/bench/bare_window.exe" ] && [ -x "$wine" ]; then
  wine_rounds=${SORATOKO_BENCH_WINE_ROUNDS:-$rounds}
  echo "windows under wine: $runs starts each, alternating, and $wine_rounds rounds of every action" >&2
  (
    source "$root/tests/windows/wine_prefix.sh"
    wine_setup "$work/wine" >/dev/null
    # A wine server kept running, so that its own start is not measured;
    # each measuring program waits for its own, and the server ends last.
    server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
    "$server" -p
    x86_64-w64-mingw32-gcc -municode -O1 "$root/tests/windows/client_origin.c" -o "$work/client_origin.exe"
    : > "$work/wine_program" ; : > "$work/wine_bare"
    for _ in $(seq "$runs"); do
      (cd "$root/assets" && "$build/bench/first_frame" 500 "$wine" "$windows/soratoko.exe") 2>/dev/null >> "$work/wine_program"
      "$build/bench/first_frame" 500 "$wine" "$windows/bench/bare_window.exe" 2>/dev/null >> "$work/wine_bare"
    done
    "$root/tests/services/sound_server_start.sh" "$work/wine_sound" >/dev/null
    (cd "$root/assets" && PULSE_SERVER=unix:$work/wine_sound/native PULSE_COOKIE=$work/wine_sound/client-cookie \
      PULSE_CLIENTCONFIG=$root/tests/services/client.conf \
      "$build/bench/drill_actions" --origin "'$wine' '$work/client_origin.exe' 'ソラトコ  Ver3.00 R2'" "$wine_rounds" \
      "$wine" "$windows/soratoko.exe") >"$work/wine_actions" 2>"$work/wine_actions.err" || true
    "$build/bench/drill_actions" --origin "'$wine' '$work/client_origin.exe' 'bare'" bare "$wine_rounds" \
      "$wine" "$windows/bench/bare_count_box.exe" >>"$work/wine_actions" 2>>"$work/wine_actions.err" || true
    "$root/tests/services/sound_server_stop.sh" "$work/wine_sound" >/dev/null
    "$server" -k || true
  ) >&2 || true
  add_median_row "wine: first frame" first_frame_ms ms "$work/wine_program" "$work/wine_bare" "bare Qt window" 1.20
  add_action_rows "wine: " "$work/wine_actions" "$work/wine_actions.err"
else
  add_row "windows under wine" "no Windows build with the bench, or no wine" - - -
fi

printf '\n%-36s %-36s %-26s %-7s %-8s %s\n' "benchmark" "measured" "baseline" "ratio" "goal" ""
for row in "${rows[@]}"; do
  IFS='|' read -r name measured baseline share goal mark <<<"$row"
  printf '%-36s %-36s %-26s %-7s %-8s %s\n' "$name" "$measured" "$baseline" "$share" "$goal" "$mark"
done
