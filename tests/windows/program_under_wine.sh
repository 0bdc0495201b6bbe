#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program and its installer under wine on a virtual X display:
# the window as designed, a quiz played with real key events, a right
# answer's sound heard on the private sound server, a print run reaching the
# private print spooler's PDF queue, a broken sound and a picture and a sound
# too large for the program, and the installer's Start-menu entry and
# uninstaller.
#   program_under_wine.sh WINDOWS_BUILD PACKAGES ASSETS WORK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
services=$(cd "$here/../services" && pwd)
build=$(realpath "$1") packages=$(realpath "$2") assets=$(realpath "$3") work=$4
caption="ソラトコ  Ver3.00 R2"
export LC_ALL=C.UTF-8

if [ "${5:-}" != --on-this-display ]; then
  for tool in xdotool xclip xprop xwininfo parec pactl pdfinfo unzip x86_64-w64-mingw32-gcc; do
    command -v "$tool" >/dev/null || { echo "missing $tool (./dev test installs it)"; exit 1; }
  done
  mkdir -p "$work"
  work=$(realpath "$work")
  "$services/sound_server_start.sh" "$work/sound"
  started_spooler=no
  cleanup() {
    "$services/sound_server_stop.sh" "$work/sound" || true
    [ "$started_spooler" = no ] || "$services/print_spooler_stop.sh" "$work/spooler" || true
  }
  trap cleanup EXIT
  "$services/print_spooler_start.sh" "$work/spooler"
  started_spooler=yes
  export PULSE_SERVER=unix:$work/sound/native PULSE_COOKIE=$work/sound/client-cookie \
    PULSE_CLIENTCONFIG=$services/client.conf
  export CUPS_SERVER
  CUPS_SERVER=$(cat "$work/spooler/root")/cups.sock
  "$here/../on_virtual_display.sh" "$0" "$build" "$packages" "$assets" "$work" --on-this-display
  exit
fi

source "$here/wine_prefix.sh"
source "$here/x_windows.sh"
wine_setup "$work"
x86_64-w64-mingw32-gcc -municode -O1 "$here/client_origin.c" -o "$work/client_origin.exe"

fail() { echo "FAIL: $*"; [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; exit 1; }

# The X window of the program's main window, once it is shown.
main_window() {
  local window=""
  for _ in $(seq 600); do
    window=$(windows_titled "$caption" | sed -n 1p)
    [ -n "$window" ] && break; sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled '$caption'"
  echo "$window"
}

origin_x=0 origin_y=0
find_client_origin() {
  local origin
  origin=$("$wine" "$work/client_origin.exe" "$caption" | tr -d '\r')
  origin_x=${origin% *} origin_y=${origin#* }
}

# A click on a control at its designed place in the client area.
click() {
  xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1
  sleep 0.3
}

# The text of an edit box, clicked into, selected and copied through the
# clipboard, which wine shares with X.
box_text() {
  printf '' | xclip -selection clipboard
  click "$1" "$2"
  xdotool key --delay 50 ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
# Designed places inside Edit6 (message), Edit7 (count), Edit1 (question),
# Edit3 (unit of the answer), Edit2 (answer); Button1 (start); BitBtn1 (print).
message() { box_text 400 216; }
count_box() { box_text 50 175; }
question_box() { box_text 100 328; }
unit_box() { box_text 500 328; }

# The text of the error box that is open, read through the clipboard; the
# box is closed, and the program must still be there. What goes wrong is
# told on standard error, as the text is what the caller takes.
error_box_text() {
  local box text
  {
    wait_for_window ソラトコ
    printf '' | xclip -selection clipboard
    xdotool key ctrl+c
    sleep 0.3
    box=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
    # Qt copies a message box as its title, its text and its buttons between rules.
    text=$(printf '%s\n' "$box" | awk '/^-+$/ {rule++; next} rule == 2')
    [ -n "$text" ] || fail "the error box shows no text: '$box'"
    xdotool key Return
    wait_until_gone ソラトコ
    xwininfo -root -tree | grep -F "\"$caption\"" >/dev/null || fail "the program ended after the error box"
  } >&2
  printf '%s\n' "$text"
}

start_program() { # folder, program
  (cd "$1" && exec "$wine" "$2") >"$work/program.log" 2>&1 &
  app=$!
}

echo "== the window as designed, from the portable .zip"
portable=$packages/soratoko-3.2.0-windows.zip
[ -f "$portable" ] || fail "no portable .zip $portable"
rm -rf "$work/run" && mkdir -p "$work/run"
(cd "$work/run" && unzip -q "$portable")
for file in mascot.bmp maru1.bmp batu1.bmp maru1.wav batu1.wav; do
  cmp -s "$assets/$file" "$work/run/soratoko-3.2.0/$file" || fail "the .zip lacks $file or holds another"
done
start_program "$work/run/soratoko-3.2.0" soratoko.exe
window=$(main_window)
sleep 1
name=$(xprop -id "$window" _NET_WM_NAME)
[ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] || fail "caption: $name"
geometry=$(xwininfo -id "$window")
for line in "Absolute upper-left X:  9" "Absolute upper-left Y:  16" "Width: 604" "Height: 489"; do
  echo "$geometry" | grep -q "^ *$line$" || { echo "$geometry"; fail "expected '$line'"; }
done
echo "caption '$caption', place 9,16, outer size 604 x 489"

echo "== a quiz by keys, with the right answer's sound"
find_client_origin
# Three questions: the count option asks for the number in a box of its own.
click 30 432 # 何問やるかを決める
wait_for_window 問題数を決めます
xdotool type --delay 50 3
xdotool key Return
wait_until_gone 問題数を決めます
total=$(count_box | tr -d '[:space:]')
[ "$total" = 3 ] || fail "question count box after choosing 3: '$total'"
click 108 388 # スタート
# The child reads the question and works the answer out: the first kind
# turns millimetres into centimetres and back.
expected_answer() {
  local question unit
  question=$(question_box | tr -d '[:space:]') unit=$(unit_box | tr -d '[:space:]')
  case "$question/$unit" in
    *mm/cm) awk -v q="${question%mm}" 'BEGIN { printf "%.10g", q / 10 }' ;;
    *cm/mm) awk -v q="${question%cm}" 'BEGIN { printf "%.10g", q * 10 }' ;;
    *) fail "not a question of millimetres and centimetres: '$question' in '$unit'" ;;
  esac
}
type_answer() {
  click 350 328
  xdotool key ctrl+a
  xdotool type --delay 50 "$1"
  xdotool key Return
  sleep 0.5
}
# The first answer is right, and its sound is recorded.
parec --raw --format=s16le --rate=44100 --channels=1 -d testsink.monitor >"$work/heard.raw" &
recorder=$!
sleep 0.5
for question in $(seq "$total"); do
  answer=$(expected_answer)
  if [ "$question" -eq 2 ]; then
    type_answer 0
    [ "$(message)" = "ちがうよ！" ] || fail "after a wrong answer: '$(message)'"
  fi
  type_answer "$answer"
  if [ "$question" -lt "$total" ]; then
    [ "$(message)" = "せいかいです！！" ] || fail "question $question, answer $answer: '$(message)'"
  fi
  # Wine takes its time to open the sound server for the first sound.
  [ "$question" -gt 1 ] || { sleep 3; kill "$recorder"; wait "$recorder" 2>/dev/null || true; }
done
# The second question was answered wrongly first: two of three count.
[ "$(message)" = "おしまいです。66点です。" ] || fail "at the end of the quiz: '$(message)'"
echo "$total questions answered by keys: a wrong answer told, right ones taken, the score 66"
# The chime, not the buzzer: loud, about as long as maru1.wav, and with its
# rate of sign changes rather than batu1.wav's.
python3 - "$work/heard.raw" "$work/run/soratoko-3.2.0/maru1.wav" "$work/run/soratoko-3.2.0/batu1.wav" <<'PY' || fail "the right answer's sound was not heard on the sound server"
import array, sys, wave
def crossings(samples, rate):
    return sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0)) * rate / max(len(samples), 1)
def loud_part(samples):
    loud = [i for i, v in enumerate(samples) if abs(v) > 1000]
    return samples[loud[0]:loud[-1] + 1] if loud else []
heard = array.array("h", open(sys.argv[1], "rb").read())
part = loud_part(heard)
seconds = len(part) / 44100
rate = crossings(part, 44100)
def file_rate(path):
    with wave.open(path) as w:
        return crossings(loud_part(array.array("h", w.readframes(w.getnframes()))), w.getframerate())
chime, buzz = file_rate(sys.argv[2]), file_rate(sys.argv[3])
loudest = max(map(abs, part), default=0)
print(f"heard {seconds:.2f} s, loudest sample {loudest}, {rate:.0f} sign changes/s (chime {chime:.0f}, buzzer {buzz:.0f})")
sys.exit(0 if 0.3 <= seconds <= 0.6 and abs(rate - chime) < abs(rate - buzz) else 1)
PY
echo "the right answer's sound heard on the sound server"

echo "== a print run"
spooler_out=$(cat "$work/spooler/root")/out
rm -f "$spooler_out"/*.pdf
click 552 48 # the print button
# With the count option on, the question comes at once.
wait_for_window 警告
xdotool key Return # はい(Y)
wait_until_gone 警告
# Windows' own printer dialog, as wine draws it, on the default printer.
wait_for_window Print
xdotool key Return
# A PDF is there as soon as the PDF printer starts writing it: read them once
# the spooler has no job left unfinished.
pdfs=()
for _ in $(seq 600); do
  mapfile -t pdfs < <(find "$spooler_out" -name '*.pdf' 2>/dev/null)
  unfinished=$(lpstat -W not-completed -o 2>/dev/null) || unfinished="no answer"
  [ ${#pdfs[@]} -ge 2 ] && [ -z "$unfinished" ] && break; sleep 0.2
done
[ ${#pdfs[@]} -ge 2 ] || fail "the print run reached no PDFs in $spooler_out (found ${#pdfs[@]})"
for pdf in "${pdfs[@]}"; do
  pdfinfo "$pdf" | grep -q '^Pages: *1$' || fail "$pdf is not one sheet"
done
# Wine's printer driver draws the text as outlines, so the sheets are read
# as pictures: both inked, and the answer sheet not the question sheet again.
[ ${#pdfs[@]} -eq 2 ] || fail "three questions make one question and one answer sheet, not ${#pdfs[@]}"
mapfile -t pdfs < <(printf '%s\n' "${pdfs[@]}" | sort)
pdftoppm -r 50 -gray "${pdfs[0]}" >"$work/question.pgm"
pdftoppm -r 50 -gray "${pdfs[1]}" >"$work/answer.pgm"
read -r question_ink answer_ink differing < <(python3 - "$work/question.pgm" "$work/answer.pgm" <<'PY'
import sys
question, answer = (open(path, "rb").read().split(b"\n", 3)[3] for path in sys.argv[1:])
print(sum(b < 128 for b in question), sum(b < 128 for b in answer),
      sum((a < 128) != (b < 128) for a, b in zip(question, answer)))
PY
)
[ "$question_ink" -gt 500 ] && [ "$answer_ink" -gt 500 ] && [ "$differing" -gt 200 ] ||
  fail "sheets with $question_ink and $answer_ink dark dots, $differing of them differing"
echo "the question and answer sheets reached the print spooler as one-page PDFs ($question_ink and $answer_ink dark dots, $differing differing)"
kill "$app" 2>/dev/null || true
wine_wait

echo "== a sound file that cannot be played"
# Windows' multimedia service refuses it in its own words, in the program's
# error box; the drill goes on once the box is closed. The file is the one
# whose made-up tags once kept the Linux drill busy for good.
rm -rf "$work/broken" && cp -r "$work/run/soratoko-3.2.0" "$work/broken"
cp "$here/../fuzz/corpus/sound_decoder/tags-claiming-more-than-the-file" "$work/broken/maru1.wav"
start_program "$work/broken" soratoko.exe
main_window >/dev/null
sleep 1
find_client_origin
click 108 388 # スタート
type_answer "$(expected_answer)"
text=$(error_box_text)
echo "the error box said: $text"
kill "$app" 2>/dev/null || true
wine_wait

echo "== a picture and a sound larger than the program can use"
# Refused in the program's own words from the picture's header and the
# file's size, before anything more is read, and the quiz goes on. The
# files are holes but for their headers: a 200 MB picture of 7100 x 7100
# pixels at 32 bits, which Qt would not show, and a wave file larger than a
# RIFF can be.
rm -rf "$work/large" && cp -r "$work/run/soratoko-3.2.0" "$work/large"
python3 - "$work/large" <<'PY'
import os, struct, sys
folder = sys.argv[1]
side = 7100
with open(os.path.join(folder, "batu1.bmp"), "wb") as picture:
    picture.write(b"BM" + struct.pack("<IHHI", 54, 0, 0, 54) +
                  struct.pack("<IiiHHIIiiII", 40, side, side, 1, 32, 0, 0, 2835, 2835, 0, 0))
    picture.truncate(54 + side * side * 4)
with open(os.path.join(folder, "maru1.wav"), "wb") as sound:
    fmt = struct.pack("<HHIIHH", 1, 2, 44100, 44100 * 4, 4, 16)
    sound.write(b"RIFF" + struct.pack("<I", 0xFFFFFFFF) + b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt +
                b"data" + struct.pack("<I", 0xFFFFFFF0))
    sound.truncate((1 << 32) + 16)
PY
start_program "$work/large" soratoko.exe
main_window >/dev/null
sleep 1
find_client_origin
click 108 388 # スタート
answer=$(expected_answer)
type_answer "${answer}9"
text=$(error_box_text)
[ "$text" = "ファイル batu1.bmp の絵は大きすぎて表示できません." ] || fail "the wrong answer's picture got the box '$text'"
echo "the error box said: $text"
type_answer "$answer"
text=$(error_box_text)
[ "$text" = "maru1.wav は大きすぎて鳴らせません." ] || fail "the right answer's sound got the box '$text'"
echo "the error box said: $text"
[ "$(message | tr -d '[:space:]')" = "せいかいです！！" ] || fail "the right answer was not told as right"
kill "$app" 2>/dev/null || true
wine_wait

echo "== the installer, its Start-menu entry and the uninstaller"
setup=$packages/soratoko-3.2.0-setup.exe
[ -f "$setup" ] || fail "no installer $setup"
"$wine" "$setup" /S
wine_wait
installed=$WINEPREFIX/drive_c/Program\ Files/Soratoko
for file in soratoko.exe soratoko-sheets.exe soratoko-sheets.com mascot.bmp maru1.bmp batu1.bmp maru1.wav batu1.wav \
    uninstall.exe translations/qtbase_ja.qm; do
  [ -f "$installed/$file" ] || fail "not installed: $file"
done
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Soratoko' /v UninstallString \
  | grep -q 'uninstall.exe' || fail "the uninstaller is not registered"
entry=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/ソラトコ/ソラトコ.lnk
[ -f "$entry" ] || fail "no Start-menu entry"
# Started from a folder without the pictures: only the entry's working folder finds them.
(cd "$work" && exec "$wine" start /wait /unix "$entry") >"$work/entry.log" 2>&1 &
app=$!
window=$(main_window)
sleep 2
program_pid=$(pgrep -f 'Soratoko.soratoko\.exe' | head -n1 || true)
if [ -n "$program_pid" ] && [ -e "/proc/$program_pid/cwd" ]; then
  [ "$(readlink "/proc/$program_pid/cwd")" = "$(realpath "$installed")" ] ||
    fail "the entry started the program in $(readlink "/proc/$program_pid/cwd")"
fi
# A missing picture would show an error box beside the window.
boxes=$(xwininfo -root -tree | grep -c '"ソラトコ"' || true)
[ "$boxes" -eq 0 ] || fail "the program started from the entry shows an error box"
[ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
wine_wait
# The worksheet maker's entry opens its window, in the install folder too.
maker_entry=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/ソラトコ/ソラトコ\ 問題用紙.lnk
[ -f "$maker_entry" ] || fail "no Start-menu entry for the worksheet maker"
(cd "$work" && exec "$wine" start /wait /unix "$maker_entry") >"$work/maker-entry.log" 2>&1 &
app=$!
wait_for_window "ソラトコ 問題用紙"
sleep 1
maker_pid=$(pgrep -f 'Soratoko.soratoko-sheets\.exe' | head -n1 || true)
if [ -n "$maker_pid" ] && [ -e "/proc/$maker_pid/cwd" ]; then
  [ "$(readlink "/proc/$maker_pid/cwd")" = "$(realpath "$installed")" ] ||
    fail "the maker's entry started it in $(readlink "/proc/$maker_pid/cwd")"
fi
[ -z "$maker_pid" ] || kill "$maker_pid" 2>/dev/null || true
wine_wait
"$wine" "$installed/uninstall.exe" /S
wine_wait
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$entry" ] || fail "the Start-menu entry is left behind"
[ ! -e "$maker_entry" ] || fail "the worksheet maker's Start-menu entry is left behind"
! "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Soratoko' >/dev/null 2>&1 ||
  fail "the uninstaller is still registered"
echo "installed, the drill and the worksheet maker started from the Start menu in their folder, uninstalled"
