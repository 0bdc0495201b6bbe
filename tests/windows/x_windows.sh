# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows tests that use windows on the virtual display: waits
# for a top-level window by its caption. The sourcing script defines fail.

# Waits for a window with this caption to appear, or to be gone. grep reads
# the whole list: grep -q would stop at the match, and xwininfo, cut off
# mid-write, would make the pipeline fail under pipefail.
wait_for_window() {
  for _ in $(seq 300); do
    xwininfo -root -tree | grep -F "\"$1\"" >/dev/null && { sleep 0.3; return; }
    sleep 0.1
  done
  xwininfo -root -tree | grep -F '"' | sed 's/^ */  /'
  fail "no window '$1' appeared among the ones above"
}
wait_until_gone() {
  for _ in $(seq 300); do
    xwininfo -root -tree | grep -F "\"$1\"" >/dev/null || return 0
    sleep 0.1
  done
  fail "the window '$1' did not go"
}
