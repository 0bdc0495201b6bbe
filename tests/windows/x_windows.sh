# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows tests that use windows on the virtual display: waits
# for a top-level window by its caption. The sourcing script defines fail.

# awk, grep and sed here read the whole of their input: one that stopped at
# the match would cut its writer off mid-write and make the pipeline fail
# under pipefail.

# The ids of the top-level windows with this caption, shown or not, in the
# order of the window tree.
windows_titled() {
  xwininfo -root -tree | awk -v caption="\"$1\"" 'index($0, caption) { print $1 }'
}

# Whether a window with this caption is on the screen. A box that is only
# hidden keeps its window, unmapped, for its next opening; that one is not.
window_shown() {
  local id
  for id in $(windows_titled "$1"); do
    xwininfo -id "$id" 2>/dev/null | grep -F "Map State: IsViewable" >/dev/null && return 0
  done
  return 1
}

# Waits for a window with this caption to appear, or to be gone.
wait_for_window() {
  for _ in $(seq 300); do
    window_shown "$1" && { sleep 0.3; return; }
    sleep 0.1
  done
  xwininfo -root -tree | grep -F '"' | sed 's/^ */  /'
  fail "no window '$1' appeared among the ones above"
}
wait_until_gone() {
  for _ in $(seq 300); do
    window_shown "$1" || return 0
    sleep 0.1
  done
  fail "the window '$1' did not go"
}
