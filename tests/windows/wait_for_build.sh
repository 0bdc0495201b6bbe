#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# ./dev test builds Qt and the programs for Windows beside the other tests,
# then the installer and the zip; this waits until the programs, or the
# packages too, are there, and fails with the build's log when it failed or
# was stopped. Without ./dev, the folder is taken as it is.
#   wait_for_build.sh WINDOWS_BUILD programs|packages
set -euo pipefail
build=$1 stage=$2
status=$build/dev-build.status log=$build/dev-build.log
case $stage in
  programs) expected=$build/soratoko.exe; waiting_states=" building " finished_states=" programs done " ;;
  packages) expected=$build/packages; waiting_states=" building programs " finished_states=" done " ;;
  *) echo "usage: wait_for_build.sh WINDOWS_BUILD programs|packages"; exit 2 ;;
esac
if [ ! -f "$status" ]; then
  [ -e "$expected" ] || { echo "FAIL: no $stage in the Windows build $build"; exit 1; }
  echo "the Windows build in $build, as it is"
  exit 0
fi
announced=""
while read -r state pid <"$status" && [[ $waiting_states == *" $state "* ]]; do
  if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the Windows build (process $pid) stopped before it finished; its log ends:"
    tail -n 30 "$log" 2>/dev/null || true
    exit 1
  fi
  [ -n "$announced" ] || { echo "waiting for the Windows build's $stage, process $pid (log: $log)"; announced=1; }
  sleep 5
done
if [[ $finished_states != *" ${state:-none} "* ]]; then
  echo "FAIL: the Windows build ended as \"${state:-}\"; its log ends:"
  tail -n 30 "$log" 2>/dev/null || true
  exit 1
fi
echo "the Windows build's $stage are done"
tail -n 3 "$log" 2>/dev/null || true
