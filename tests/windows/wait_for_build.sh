#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# ./dev test builds Qt and the programs for Windows beside the other tests;
# this waits until that build has finished, and fails with its log when it
# failed or was stopped. Without ./dev, the folder is taken as it is.
#   wait_for_build.sh WINDOWS_BUILD
set -euo pipefail
build=$1
status=$build/dev-build.status log=$build/dev-build.log
if [ ! -f "$status" ]; then
  [ -f "$build/soratoko.exe" ] || { echo "FAIL: no Windows build in $build"; exit 1; }
  echo "the Windows build in $build, as it is"
  exit 0
fi
# The status is "building PID" until the build ends with "done" or "failed".
announced=""
while read -r state pid <"$status" && [ "$state" = building ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the Windows build (process $pid) stopped before it finished; its log ends:"
    tail -n 30 "$log" 2>/dev/null || true
    exit 1
  fi
  [ -n "$announced" ] || { echo "waiting for the Windows build, process $pid (log: $log)"; announced=1; }
  sleep 5
done
if [ "$state" != done ]; then
  echo "FAIL: the Windows build failed; its log ends:"
  tail -n 30 "$log" 2>/dev/null || true
  exit 1
fi
echo "the Windows build is done"
tail -n 3 "$log" 2>/dev/null || true
