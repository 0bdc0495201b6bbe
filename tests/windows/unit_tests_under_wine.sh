#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The drill-core and window tests, built as Windows programs, under wine on a
# virtual X display: Qt's own Windows platform draws the windows there.
#   unit_tests_under_wine.sh WINDOWS_BUILD WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1") work=$2

if [ "${3:-}" != --on-this-display ]; then
  mkdir -p "$work"
  exec "$here/../on_virtual_display.sh" "$0" "$build" "$work" --on-this-display
fi

source "$here/wine_prefix.sh"
wine_setup "$work"
failed=()
# Every test program that tests/windows/CMakeLists.txt builds.
programs=("$build"/tests/windows/test_*.exe)
[ -f "${programs[0]}" ] || { echo "FAIL: no test programs in $build/tests/windows"; exit 1; }
for program in "${programs[@]}"; do
  name=$(basename "$program" .exe)
  echo "== $name"
  # A Windows program of the GUI kind has no console under wine: Qt Test
  # writes its report to a file, shown here.
  report=$work/$name.txt
  rm -f "$report"
  if ! (cd "$work" && "$wine" "$program" -o "$(wine_path "$work")\\$name.txt,txt" 2>&1); then
    failed+=("$name")
  fi
  # Wine cannot stop Qt's calls for per-window DPI scaling, which it lacks.
  grep -v 'EnableNonClientDpiScaling() failed' "$report" 2>/dev/null || true
done
wine_wait
[ ${#failed[@]} -eq 0 ] || { echo "FAILED under wine: ${failed[*]}"; exit 1; }
echo "every Windows test passed under wine"
