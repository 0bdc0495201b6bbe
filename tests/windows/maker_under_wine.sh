#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The worksheet maker's command line on Windows, under wine, against the
# Linux maker: the same class set page for page (read back with pdftotext),
# the same messages and exit codes for bad options, a PDF on standard output
# byte for byte usable. Started as cmd and PowerShell start it: through
# soratoko-sheets.com, which waits for the program and returns its exit code.
#   maker_under_wine.sh WINDOWS_BUILD LINUX_MAKER WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1") linux=$(realpath "$2") work=$3
mkdir -p "$work"
work=$(realpath "$work")
for tool in pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (./dev test installs it)"; exit 1; }
done
source "$here/wine_prefix.sh"
source "$here/sheet_rows.sh"
wine_setup "$work"
maker=$build/soratoko-sheets.com
fail() { echo "FAIL: $*"; exit 1; }


# 1. A class set: year 3, 20 questions, 30 sets, seed 4711, B5, answers at the end.
options=(--grade 3 --count 20 --sets 30 --seed 4711 --paper B5 --answers end)
"$wine" "$maker" "${options[@]}" --output "$(wine_path "$work")\\windows.pdf" >"$work/out.txt" 2>"$work/err.txt" ||
  fail "the class set: exit $? ($(cat "$work/err.txt"))"
QT_QPA_PLATFORM=offscreen "$linux" "${options[@]}" --output "$work/linux.pdf" 2>/dev/null
rows "$work/windows.pdf" >"$work/windows.txt"
rows "$work/linux.pdf" >"$work/linux.txt"
[ "$(grep -c '=' "$work/linux.txt")" -eq 1200 ] || fail "the Linux class set has $(grep -c '=' "$work/linux.txt") rows"
diff -u "$work/linux.txt" "$work/windows.txt" >"$work/rows.diff" || fail "the class set differs from Linux's: $(head -20 "$work/rows.diff")"
pdfinfo "$work/windows.pdf" | grep -q '^Pages: *120$' || fail "not 120 pages"
echo "class set: 120 pages, their 1200 rows and footers as on Linux"

# 2. Bad options: the same message and exit code as on Linux, in English and
# in Japanese.
bad=("--count 0" "--count abc" "--sets 101" "--seed -1" "--kind inch" "--grade 6" "--grade two" "--paper A5"
  "--only-sets 5 --sets 2" "--layout poster" "--count 5 --count 6" "--output")
for language in C.UTF-8 ja_JP.UTF-8; do
  for args in "${bad[@]}"; do
    # shellcheck disable=SC2086 # the options split as a shell splits them
    set +e
    LC_ALL=$language LANG=$language "$wine" "$maker" $args --output x.pdf >/dev/null 2>"$work/windows.err"
    windows_status=$?
    LC_ALL=$language LANG=$language QT_QPA_PLATFORM=offscreen "$linux" $args --output x.pdf >/dev/null 2>"$work/linux.err"
    linux_status=$?
    set -e
    [ "$windows_status" -eq "$linux_status" ] || fail "$args ($language): exit $windows_status, on Linux $linux_status"
    [ "$linux_status" -eq 2 ] || fail "$args: Linux's exit $linux_status"
    tr -d '\r' <"$work/windows.err" >"$work/windows.err.lf"
    cmp -s "$work/linux.err" "$work/windows.err.lf" ||
      fail "$args ($language): \"$(cat "$work/windows.err.lf")\", on Linux \"$(cat "$work/linux.err")\""
  done
done
echo "bad options: ${#bad[@]} in two languages, the same message and exit code 2 as on Linux"
rm -f x.pdf

# 3. The PDF on standard output, redirected as a shell does it.
"$wine" "$maker" --kind a-ha --count 12 --seed 7 --output - >"$work/stdout.pdf" 2>/dev/null || fail "--output -: exit $?"
QT_QPA_PLATFORM=offscreen "$linux" --kind a-ha --count 12 --seed 7 --output "$work/stdout-linux.pdf" 2>/dev/null
pdfinfo "$work/stdout.pdf" >/dev/null || fail "--output -: not a PDF"
[ "$(rows "$work/stdout.pdf")" = "$(rows "$work/stdout-linux.pdf")" ] || fail "--output -: other rows than Linux's"
echo "--output -: a whole PDF on standard output"

# 4. The version on standard output.
[ "$("$wine" "$maker" --version | tr -d '\r')" = "$("$linux" --version)" ] || fail "--version"
echo "--version as on Linux"
wine_wait
echo PASS
