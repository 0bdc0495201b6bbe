#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real X server: the window manager sees the caption exactly
# as designed, and the window sits at its place with its size, whatever the
# screen's DPI; only a scale factor that the user sets makes it larger.
#
#   window_on_x11.sh PROGRAM ASSET_FOLDER
set -euo pipefail
program=$1 assets=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ "${3:-}" = --on-this-display ]; then
  # One case, on the display that on_virtual_display.sh made: place and size
  # as xwininfo reads them.
  x=$4 y=$5 width=$6 height=$7
  cd "$assets"
  "$program" &
  app=$!
  trap 'kill "$app" 2>/dev/null || true' EXIT
  window=""
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk '!window && /"ソラトコ  Ver3.00 R2"/ { window = $1 } END { print window }')
    [ -n "$window" ] && break; sleep 0.1
  done
  [ -n "$window" ] || { echo "no window titled 'ソラトコ  Ver3.00 R2'"; xwininfo -root -tree; exit 1; }
  sleep 0.5
  name=$(xprop -id "$window" _NET_WM_NAME)
  expected='_NET_WM_NAME(UTF8_STRING) = "ソラトコ  Ver3.00 R2"'
  [ "$name" = "$expected" ] || { echo "caption: $name"; exit 1; }
  geometry=$(xwininfo -id "$window")
  for line in "Absolute upper-left X:  $x" "Absolute upper-left Y:  $y" "Width: $width" "Height: $height"; do
    echo "$geometry" | grep -q "^ *$line$" || { echo "expected '$line' in:"; echo "$geometry"; exit 1; }
  done
  exit 0
fi

unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
echo "96 dpi:"
"$here/on_virtual_display.sh" "$0" "$program" "$assets" --on-this-display 9 16 604 489
echo "192 dpi, for the X server and for Xft:"
"$here/on_virtual_display.sh" --dpi 192 "$0" "$program" "$assets" --on-this-display 9 16 604 489
echo "QT_SCALE_FACTOR=2:"
QT_SCALE_FACTOR=2 "$here/on_virtual_display.sh" "$0" "$program" "$assets" --on-this-display 18 32 1208 978
echo "window on X11 as designed"
