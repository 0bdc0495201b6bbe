#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the wine prefixes of the tests under wine, side by side, while the
# Windows build is still going: wine takes several seconds to set up each.
# A prefix already made for this build is kept.
#   make_wine_prefixes.sh WORK...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_prefix.sh"

makers=()
for work in "$@"; do
  (wine_setup "$work") &
  makers+=($!)
done
status=0
for maker in "${makers[@]}"; do
  wait "$maker" || status=$?
done
[ "$status" -eq 0 ] && echo "wine prefixes ready in: $*"
exit "$status"
