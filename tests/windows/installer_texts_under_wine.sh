#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text of the installer's and the uninstaller's pages fits its control,
# as a Japanese Windows draws them, under wine on a virtual display: a prefix
# of its own in a Japanese locale, whose faces are all IPAGothic (as wide as
# a Japanese Windows face draws kana and Latin letters at the most), the
# licence, folder and last pages of the installer, and the uninstaller's.
#   installer_texts_under_wine.sh PACKAGES WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
packages=$(realpath "$1") work=$2
if [ "${3:-}" != --on-this-display ]; then
  for tool in xwininfo xdotool x86_64-w64-mingw32-gcc; do
    command -v "$tool" >/dev/null || { echo "missing $tool (./dev test installs it)"; exit 1; }
  done
  mkdir -p "$work"
  exec "$here/../on_virtual_display.sh" "$0" "$packages" "$(realpath "$work")" --on-this-display
fi
export LC_ALL=C.UTF-8
source "$here/wine_prefix.sh"
wine_setup "$work"
# The faces of a Japanese Windows, by IPAGothic, whose kana and Latin letters
# are as wide as a Japanese face draws them at the most: what fits in it fits
# in MS UI Gothic and MS PGothic too.
face_file=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
[ -f "$face_file" ] || { echo "missing $face_file (fonts-ipafont-gothic)"; exit 1; }
cp "$face_file" "$WINEPREFIX/drive_c/windows/Fonts/"
for dialog in "MS Shell Dlg" "MS Shell Dlg 2"; do
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$dialog" /d IPAGothic /f \
    >/dev/null 2>&1
done
for name in "MS UI Gothic" "MS PGothic" "ＭＳ Ｐゴシック" "MS Gothic" "ＭＳ ゴシック" "Meiryo UI" "Yu Gothic UI"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d IPAGothic /f >/dev/null 2>&1
done
# The installer's pages are drawn in the face and size its Japanese language
# file names.
language=/usr/share/nsis/Contrib/Language\ files/Japanese.nlf
[ -f "$language" ] || { echo "missing $language (nsis-common)"; exit 1; }
# awk reads the file itself: a reader that stops early would end the writer
# of a pipe with SIGPIPE, which pipefail takes for a failure.
face_and_size() { # the line after the heading, and the one after that
  awk -v lines="$1" '{ sub(/^\xef\xbb\xbf/, ""); sub(/\r$/, "") }
    /^# Font and size/ { heading = NR } heading && NR == heading + lines { print; exit }' "$language"
}
face=$(face_and_size 1)
points=$(face_and_size 2)
[ -n "$face" ] && [ "$face" != - ] && [ "$points" -gt 0 ] || { echo "no face and size in $language"; exit 1; }
wine_wait
x86_64-w64-mingw32-gcc -municode -O1 "$here/texts_fit.c" -o "$work/texts_fit.exe" -lgdi32
fail() { echo "FAIL: $*"; "${wineserver:-/usr/lib/wine/wineserver}" -k 2>/dev/null || true; exit 1; }

# Waits for a window whose caption begins with this, and sets `caption` to
# its whole caption (NSIS ends its Japanese captions with a blank).
wait_for_window() {
  for _ in $(seq 300); do
    caption=$(xwininfo -root -tree | grep -F "\"$1" | sed -n 's/^[^"]*"\([^"]*\)".*/\1/p' | head -n1 || true)
    [ -n "$caption" ] && { sleep 1; return; }
    sleep 0.1
  done
  fail "no window '$1'"
}
# The texts of the page shown now.
page_fits() {
  local status=0
  "$wine" "$work/texts_fit.exe" "$1" "$face" "$points" >"$work/fit.txt" 2>/dev/null || status=$?
  tr -d '\r' <"$work/fit.txt" | sed 's/^/  /'
  [ "$status" -eq 0 ] || fail "$2: texts that do not fit: $status"
}

# The texts of the last page, once the files are copied or removed: NSIS
# then says 完了.
page_when_done() {
  for _ in $(seq 120); do
    "$wine" "$work/texts_fit.exe" "$caption" "$face" "$points" 2>/dev/null | grep -q '"完了"' && break
    sleep 0.5
  done
  page_fits "$caption" "$1"
}

setup=$(ls "$packages"/soratoko-*-setup.exe)
# The installers run as on a Japanese Windows.
japanese() { LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$@"; }
japanese "$wine" "$setup" &
wait_for_window "ソラトコ セットアップ"
page_fits "$caption" "the licence page"
xdotool key Return # 同意する
sleep 1
page_fits "$caption" "the folder page"
xdotool key Return # インストール
page_when_done "the installer's last page"
xdotool key Return # 次へ, which ends it
wine_wait

japanese "$wine" "C:\\Program Files\\Soratoko\\uninstall.exe" &
wait_for_window "ソラトコ アンインストール"
page_fits "$caption" "the uninstaller's page"
xdotool key Return # アンインストール
page_when_done "the uninstaller's last page"
xdotool key Return # 閉じる
wine_wait
echo "PASS: every text of the installer's and the uninstaller's pages fits"
