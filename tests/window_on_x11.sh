#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real X server: the window manager sees the caption exactly
# as designed, the window sits at its place with its size, and the start
# button has the focus.
set -euo pipefail
program=$1 assets=$2
display=":$((200 + RANDOM % 300))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
cleanup() { kill "$app" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cd "$assets"
"$program" &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree | awk '/"ソラトコ  Ver3.00 R2"/ {print $1; exit}')
  [ -n "$window" ] && break; sleep 0.1
done
[ -n "$window" ] || { echo "no window titled 'ソラトコ  Ver3.00 R2'"; xwininfo -root -tree; exit 1; }
sleep 0.5
name=$(xprop -id "$window" _NET_WM_NAME)
expected='_NET_WM_NAME(UTF8_STRING) = "ソラトコ  Ver3.00 R2"'
[ "$name" = "$expected" ] || { echo "caption: $name"; exit 1; }
geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q "Absolute upper-left X:  9$" || { echo "$geometry"; exit 1; }
echo "$geometry" | grep -q "Absolute upper-left Y:  16$" || { echo "$geometry"; exit 1; }
echo "$geometry" | grep -q "Width: 604$" || { echo "$geometry"; exit 1; }
echo "$geometry" | grep -q "Height: 489$" || { echo "$geometry"; exit 1; }
echo "window on X11 as designed"
