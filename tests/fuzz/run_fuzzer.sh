#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one libFuzzer fuzzer over its corpora, in one of two ways.
#
#   run_fuzzer.sh replay FUZZER WORK CORPUS... -- OPTION...
#     What the tests do: every input of the corpora, then a fixed number of
#     mutations from a fixed seed (SORATOKO_FUZZ_RUNS, SORATOKO_FUZZ_SEED), the
#     same at every run, so that a test run fails only for a change in the
#     code. WORK is emptied first. A finding is printed in base64 and kept in
#     WORK/findings.
#
#   run_fuzzer.sh explore SECONDS FUZZER WORK FINDINGS CORPUS... -- OPTION...
#     What ./dev fuzz does: searches for SECONDS with fresh random seeds, going
#     on past a finding, and copies every finding into FINDINGS (a corpus
#     folder of the repository) with its licence file, ready to commit. The
#     inputs that reached new code are kept in WORK/corpus for the next time.
#
# Either way the longest call of the reader that any input took is printed,
# and that input kept as WORK/slowest-input.
set -euo pipefail
mode=$1; shift
seconds=""
[ "$mode" = explore ] && { seconds=$1; shift; }
fuzzer=$1 work=$2; shift 2
findings=""
[ "$mode" = explore ] && { findings=$1; shift; }
corpora=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do corpora+=("$1"); shift; done
[ $# -gt 0 ] && shift
options=("$@")
name=$(basename "$fuzzer")

# The longest call any process of the run saw, and that input, kept as
# WORK/slowest-input for a closer look.
slowest() {
  [ -s "$work/slowest" ] || return 0
  local milliseconds bytes process
  read -r milliseconds bytes process < <(sort -n "$work/slowest" | tail -n 1)
  cp "$work/slowest.$process" "$work/slowest-input" 2>/dev/null || true
  rm -f "$work"/slowest.*
  echo "$name: slowest input $milliseconds ms ($bytes bytes), kept as $work/slowest-input"
}

case $mode in
  replay)
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/findings"
    # The same mutations each time need the same hints: libFuzzer takes the
    # values that the code compares, addresses among them, so the addresses
    # are fixed; its entropic schedule does not repeat itself and is left off,
    # as is the reloading of the corpus while it runs.
    fixed_addresses=(setarch -R)
    "${fixed_addresses[@]}" true 2>/dev/null || {
      echo "setarch -R is refused here: addresses vary, and so may the mutations"
      fixed_addresses=()
    }
    status=0
    FUZZ_SLOWEST_FILE=$work/slowest "${fixed_addresses[@]}" "$fuzzer" -seed="${SORATOKO_FUZZ_SEED:-4711}" \
      -runs="${SORATOKO_FUZZ_RUNS:-20000}" -entropic=0 -reload=0 \
      -artifact_prefix="$work/findings/" -print_final_stats=1 "${options[@]}" \
      "$work/corpus" "${corpora[@]}" || status=$?
    slowest
    if [ "$status" -ne 0 ]; then
      for finding in "$work"/findings/*; do
        [ -f "$finding" ] || continue
        echo "finding $(basename "$finding") ($(stat -c %s "$finding") bytes), base64:"
        base64 -w 76 "$finding"
      done
      echo "Fix the fault, then keep the finding as a regression input beside the others: ${corpora[*]}"
    fi
    exit "$status"
    ;;
  explore)
    mkdir -p "$work/corpus" "$work/findings" "$findings"
    rm -f "$work/slowest" "$work"/slowest.* "$work"/findings/*
    # Fork mode goes on after a crash, a hang or a leak, so that one finding
    # does not end the search; each is written to findings/ as it comes.
    FUZZ_SLOWEST_FILE=$work/slowest "$fuzzer" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -artifact_prefix="$work/findings/" "${options[@]}" \
      "$work/corpus" "${corpora[@]}" >"$work/log" 2>&1 || true
    found=0
    for finding in "$work"/findings/*; do
      [ -f "$finding" ] || continue
      kind=$(basename "$finding" | cut -d- -f1)
      kept=$findings/found-$kind-$(sha1sum "$finding" | cut -c1-12)
      cp "$finding" "$kept"
      # Spelled in parts, so that REUSE does not take it for this file's own.
      printf 'SPDX-%s: 2026 The Soratoko developers\n\nSPDX-%s: GPL-3.0-or-later\n' \
        FileCopyrightText License-Identifier >"$kept.license"
      echo "$name: $kind, kept as $kept"
      found=$((found + 1))
    done
    grep -E '^#[0-9]+: .*(cov|ft):' "$work/log" | tail -n 1 | sed "s/^/$name: /" || true
    slowest
    echo "$name: $found finding(s) in $seconds s"
    [ "$found" -eq 0 ]
    ;;
  *)
    echo "usage: $0 replay FUZZER WORK CORPUS... -- OPTION... | explore SECONDS FUZZER WORK FINDINGS CORPUS... -- OPTION..."
    exit 2
    ;;
esac
