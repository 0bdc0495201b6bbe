#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The worksheet maker's window on Windows, under wine on a virtual X display,
# in a Japanese locale, used by keyboard alone: a class set saved through the
# save dialog, whose rows equal the Linux maker's for the same options page
# for page, and the same sheets printed through Windows' print dialog to the
# private print spooler.
#   maker_window_under_wine.sh WINDOWS_BUILD LINUX_MAKER WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
services=$(cd "$here/../services" && pwd)
build=$(realpath "$1") linux=$(realpath "$2") work=$3
caption="ソラトコ 問題用紙"
# xwininfo prints captions only in a UTF-8 locale; the program gets Japanese.
export LC_ALL=C.UTF-8

if [ "${4:-}" != --on-this-display ]; then
  for tool in xdotool xwininfo pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool (./dev test installs it)"; exit 1; }
  done
  mkdir -p "$work"
  work=$(realpath "$work")
  trap '"$services/print_spooler_stop.sh" "$work/spooler" || true' EXIT
  "$services/print_spooler_start.sh" "$work/spooler"
  export CUPS_SERVER
  CUPS_SERVER=$(cat "$work/spooler/root")/cups.sock
  "$here/../on_virtual_display.sh" "$0" "$build" "$linux" "$work" --on-this-display
  exit
fi

source "$here/wine_prefix.sh"
source "$here/sheet_rows.sh"
source "$here/x_windows.sh"
wine_setup "$work"

fail() { echo "FAIL: $*"; [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; exit 1; }

keys() {
  xdotool key --delay 80 "$@"
  sleep 0.3
}

# Year 3's kinds, 20 questions, 3 sets, seed 4711, B5, the answer sheets at the end.
options=(--grade 3 --count 20 --sets 3 --seed 4711 --paper B5 --answers end)
pages=12
QT_QPA_PLATFORM=offscreen "$linux" "${options[@]}" --output "$work/linux.pdf" 2>/dev/null
rows "$work/linux.pdf" >"$work/linux.txt"

echo "== the window by keyboard"
rm -f "$work/window.pdf"
# A fresh start, as the keys below expect: the prefix is kept from run to
# run, and with it the choices the window remembered in the registry.
"$wine" reg delete 'HKCU\Software\Soratoko' /f >/dev/null 2>&1 || true
(cd "$build" && LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 exec "$wine" soratoko-sheets.exe) >"$work/program.log" 2>&1 &
app=$!
wait_for_window "$caption"
sleep 1
window=$(windows_titled "$caption" | sed -n 1p)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# The focus starts at 2年; below it ｍｍ←→ｃｍ, ticked on a fresh start, goes off.
keys Tab space
keys alt+3
keys alt+c ctrl+a 2 0
keys alt+s ctrl+a 3
keys alt+d ctrl+a 4 7 1 1
keys alt+p Down
keys alt+a Down
# From the last choice, Tab reaches PDFに保存….
keys alt+l Tab space
wait_for_window PDFに保存
# Windows' save dialog starts in its file name field, with a name proposed
# and the caret before it; the name goes, and a path of our own comes.
keys End shift+Home BackSpace
xdotool type --delay 40 "$(wine_path "$work")\\window.pdf"
keys Return
wait_until_gone PDFに保存
for _ in $(seq 300); do
  [ -s "$work/window.pdf" ] && pdfinfo "$work/window.pdf" >/dev/null 2>&1 && break
  sleep 0.2
done
[ -s "$work/window.pdf" ] || fail "nothing saved as $work/window.pdf"
rows "$work/window.pdf" >"$work/window.txt"
diff -u "$work/linux.txt" "$work/window.txt" >"$work/rows.diff" ||
  fail "the saved sheets differ from the Linux maker's $(printf '%q ' "${options[@]}"): $(head -20 "$work/rows.diff")"
pdfinfo "$work/window.pdf" | grep -q "^Pages: *$pages$" || fail "the saved PDF has not $pages pages"
echo "saved through the save dialog: $pages pages, their $(grep -c '=' "$work/window.txt") rows and footers as the Linux maker's"

echo "== printed through Windows' print dialog"
spooler_out=$(cat "$work/spooler/root")/out
rm -f "$spooler_out"/*.pdf
# The focus is back on PDFに保存…; the next button prints.
keys Tab space
wait_for_window 印刷
keys Return
pdf=""
for _ in $(seq 600); do
  pdf=$(find "$spooler_out" -name '*.pdf' 2>/dev/null | head -n1)
  [ -n "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1 && break
  sleep 0.2
done
[ -n "$pdf" ] || fail "the print run reached no PDF in $spooler_out"
sleep 1
[ "$(find "$spooler_out" -name '*.pdf' | wc -l)" -eq 1 ] || fail "the sheets went as more than one job"
pdfinfo "$pdf" >"$work/printed.info"
grep -q "^Pages: *$pages$" "$work/printed.info" || fail "the printed job has not $pages pages: $(grep Pages "$work/printed.info")"
# JIS B5, 182 x 257 mm: 516 x 729 points, which wine's printer driver
# rounds by a point or two.
read -r width height < <(awk '/^Page size:/ { print $3, $5 }' "$work/printed.info")
awk -v w="$width" -v h="$height" 'BEGIN { exit !(w >= 513 && w <= 519 && h >= 726 && h <= 732) }' ||
  fail "not printed on B5: $width x $height points"
# Wine's driver draws the text as outlines: every page is read as a picture
# and must carry ink.
pdftoppm -r 30 -gray "$pdf" "$work/printed"
for page in "$work"/printed-*.pgm; do
  ink=$(python3 -c 'import sys; print(sum(b < 128 for b in open(sys.argv[1], "rb").read().split(b"\n", 3)[3]))' "$page")
  [ "$ink" -gt 300 ] || fail "$(basename "$page") of the printed job is blank ($ink dark dots)"
done
echo "printed: one job of $pages B5 pages reached the print spooler"
kill "$app" 2>/dev/null || true
wine_wait
echo PASS
