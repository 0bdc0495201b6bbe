#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a teacher gets it: built from a release build of its
# own (the test build carries sanitizers), checked by Debian's lintian,
# unpacked into a scratch root, checked by the desktop's own validators, and
# the program started the way its menu entry says, on a private X server.
set -euo pipefail
source_dir=$1 work=$2 cmake=$3 cpack=$4 cxx=$5
window_title="ソラトコ  Ver3.00 R2"
root=$work/root
desktop=$root/usr/share/applications/soratoko.desktop

fail() { echo "FAIL: $*"; exit 1; }

# The last part, on the display that on_virtual_display.sh made.
start_from_the_menu() {
  # Start it as the menu would: Exec from the entry's Path, in a bare
  # environment holding only what a desktop session gives.
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  path_line=$(sed -n 's/^Path=//p' "$desktop")
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  [ "$path_line" = /usr/share/soratoko ] || fail "Path=$path_line"
  [ "$exec_line" = soratoko ] || fail "Exec=$exec_line"

  mkdir -p "$work/home" "$work/shots" "$work/home/runtime"
  chmod 700 "$work/home/runtime"
  app=""
  cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    wait 2>/dev/null || true
  }
  trap cleanup EXIT

  (cd "$root$path_line" && exec env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" \
    PATH="$root/usr/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" LANG=C.UTF-8 $exec_line) &
  app=$!

  top_level_named() { xwininfo -root -children | awk -v t="\"$1\": " 'index($0, t) {print $1}'; }
  window=""
  for _ in $(seq 150); do
    window=$(top_level_named "$window_title" | head -1)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || fail "the program ended at its start"
    sleep 0.1
  done
  if [ -z "$window" ]; then
    xwininfo -root -children
    fail "no window titled '$window_title'"
  fi
  [ "$(readlink "/proc/$app/cwd")" = "$root$path_line" ] || fail "working folder $(readlink "/proc/$app/cwd")"
  # Both modules are loaded from the package right after the first frame.
  for module in libsoratoko_sound.so libsoratoko_print.so; do
    loaded=no
    for _ in $(seq 50); do
      grep -q "$root/usr/lib/soratoko/$module" "/proc/$app/maps" && { loaded=yes; break; }
      sleep 0.1
    done
    [ $loaded = yes ] || fail "$module was not loaded from the package"
  done
  xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" || fail "WM_CLASS $(xprop -id "$window" WM_CLASS) lacks $wm_class"

  # The picture box's top-left corner holds the mascot at its own size.
  matched=no
  for attempt in $(seq 30); do
    shot=$work/shots/window-$attempt.png
    import -window "$window" "$shot"
    convert "$shot" -crop 105x105+136+176 +repage "$work/shots/picture-box.png"
    differing=$(compare -metric AE "$work/shots/picture-box.png" "$source_dir/assets/mascot.bmp" null: 2>&1 || true)
    [ "$differing" = 0 ] && { matched=yes; break; }
    sleep 0.5
  done
  [ $matched = yes ] || fail "picture box differs from mascot.bmp in $differing pixels; see $shot"

  boxes=$(top_level_named "ソラトコ")
  [ -z "$boxes" ] || { xwininfo -root -children; fail "an error box is open"; }
  kill -0 "$app" 2>/dev/null || fail "the program ended"
  echo "installed program started from its desktop entry with its mascot and no error box"
}
if [ "${6:-}" = --on-this-display ]; then
  start_from_the_menu
  exit
fi

mkdir -p "$work"
rm -rf "$work/root" "$work/home" "$work/shots" "$work/build/_CPack_Packages" "$work"/build/*.deb
"$cmake" -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSORATOKO_TESTS=OFF -DSORATOKO_WEB=OFF -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
"$cmake" --build "$work/build" --parallel 2 >/dev/null
(cd "$work/build" && "$cpack" -G DEB >/dev/null)

debs=("$work"/build/soratoko_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "soratoko_3.2.0_${arch}.deb" ] || fail "package file $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = soratoko ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 3.2.0 ] || fail "package version"
echo "built $(basename "$deb")"

# Exactly these files, nothing of the build or the tests.
expected="./usr/bin/soratoko
./usr/bin/soratoko-sheets
./usr/lib/soratoko/libsoratoko_print.so
./usr/lib/soratoko/libsoratoko_sound.so
./usr/share/applications/soratoko-sheets.desktop
./usr/share/applications/soratoko.desktop
./usr/share/doc/soratoko/changelog.gz
./usr/share/doc/soratoko/copyright
./usr/share/icons/hicolor/128x128/apps/soratoko.png
./usr/share/icons/hicolor/32x32/apps/soratoko.png
./usr/share/man/ja/man1/soratoko-sheets.1.gz
./usr/share/man/man1/soratoko-sheets.1.gz
./usr/share/man/man1/soratoko.1.gz
./usr/share/metainfo/jp.soratoko.Soratoko.metainfo.xml
./usr/share/soratoko/batu1.bmp
./usr/share/soratoko/batu1.wav
./usr/share/soratoko/maru1.bmp
./usr/share/soratoko/maru1.wav
./usr/share/soratoko/mascot.bmp"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$files" = "$expected" ] || { diff <(echo "$expected") <(echo "$files") || true; fail "file list"; }

# What a distribution asks of a package: no error and no warning, nor any of
# the hints lintian gives, none of them overridden. Its pedantic remarks are
# shown but allowed.
lintian --fail-on error,warning,info --display-info --pedantic --show-overrides "$deb" \
  || fail "lintian"
echo "lintian: no error, warning or hint"

dpkg-deb -x "$deb" "$root"
for name in mascot.bmp maru1.bmp batu1.bmp maru1.wav batu1.wav; do
  cmp "$source_dir/assets/$name" "$root/usr/share/soratoko/$name" || fail "$name differs from assets/"
done
for size in 32 128; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/soratoko.png")
  [ "$got" = "${size}x${size}" ] || fail "${size}x${size} icon is $got"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate"
metainfo=$root/usr/share/metainfo/jp.soratoko.Soratoko.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
for element in '<launchable type="desktop-id">soratoko.desktop</launchable>' \
  '<metadata_license>CC0-1.0</metadata_license>' \
  '<project_license>GPL-3.0-or-later AND CC0-1.0</project_license>' '<content_rating type="oars-1.1"'; do
  grep -qF "$element" "$metainfo" || fail "metainfo lacks $element"
done
# Every manual page reads without a word from man or groff, under a
# Japanese locale (made here, as a Japanese desktop has it) and a plain one,
# on a terminal of 80 columns and a narrow one of 60. Installed, a page's
# folder tells man its language, and groff then breaks Japanese lines where
# it likes; read on its own (man -l FILE, as from the source tree), a page
# has only the break points it gives, so each is read both ways.
locales=$work/locales
mkdir -p "$locales"
localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || fail "localedef ja_JP.UTF-8"
alone=$work/pages-alone
rm -rf "$alone"
mkdir -p "$alone"
for page in "$root"/usr/share/man/man*/* "$root"/usr/share/man/ja/man*/*; do
  language=$(basename "$(dirname "$(dirname "$page")")")
  cp "$page" "$alone/$language-$(basename "$page")"
done
for page in "$root"/usr/share/man/man*/* "$root"/usr/share/man/ja/man*/* "$alone"/*; do
  for locale in ja_JP.UTF-8 C.UTF-8; do
    for width in 80 60; do
      warnings=$(LOCPATH=$locales LC_ALL=$locale MANWIDTH=$width man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
      [ -z "$warnings" ] || fail "manual page $(basename "$page") under $locale, $width columns: $warnings"
    done
  done
done
# man -L ja finds the Japanese page of the maker.
japanese=$(MANPATH="$root/usr/share/man" man -L ja -w soratoko-sheets)
[ "$japanese" = "$root/usr/share/man/ja/man1/soratoko-sheets.1.gz" ] || fail "man -L ja soratoko-sheets finds $japanese"

# The maintainer and the home page, set once, read the same everywhere.
doc=$root/usr/share/doc/soratoko
maintainer=$(dpkg-deb -f "$deb" Maintainer)
homepage=$(dpkg-deb -f "$deb" Homepage)
[[ $maintainer =~ ^[^\<]+\ \<[^\>]+@[^\>]+\>$ ]] || fail "Maintainer: $maintainer"
[ -n "$homepage" ] || fail "no Homepage"
in_metainfo=$(sed -n 's|.*<developer_name>\(.*\)</developer_name>.*|\1|p; s|.*<update_contact>\(.*\)</update_contact>.*|\1|p' "$metainfo")
[ "$(sed -n '1p' <<<"$in_metainfo") <$(sed -n '2p' <<<"$in_metainfo")>" = "$maintainer" ] \
  || fail "metainfo names $in_metainfo, the package $maintainer"
grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo's home page is not $homepage"
grep -qF "<image>$homepage/" "$metainfo" || fail "metainfo's screenshot is not under $homepage"
grep -qxF "Upstream-Contact: $maintainer" "$doc/copyright" || fail "copyright's Upstream-Contact is not $maintainer"
grep -qxF "Source: $homepage" "$doc/copyright" || fail "copyright's Source is not $homepage"
zcat "$doc/changelog.gz" | grep -F " -- $maintainer  " >/dev/null || fail "changelog is not signed by $maintainer"
changelog_version=$(zcat "$doc/changelog.gz" | sed -n '1s/^soratoko (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog's latest entry is $changelog_version"
# The worksheet maker: its own entry, named in the metainfo beside the drill's.
sheets_desktop=$root/usr/share/applications/soratoko-sheets.desktop
desktop-file-validate "$sheets_desktop" || fail "desktop-file-validate soratoko-sheets.desktop"
grep -qx 'Name=ソラトコ 問題用紙' "$sheets_desktop" || fail "soratoko-sheets.desktop Name"
grep -qx 'Exec=soratoko-sheets' "$sheets_desktop" || fail "soratoko-sheets.desktop Exec"
grep -q '<launchable type="desktop-id">soratoko-sheets.desktop</launchable>' "$metainfo" \
  || fail "metainfo lacks the worksheet maker"

# Every library the program links must come from a package it depends on;
# every package it names must be a real one (all are installed here).
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g')
for package in $depends; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" \
    || fail "Depends names $package, which is no installed package"
done
binaries=("$root/usr/bin/soratoko" "$root/usr/bin/soratoko-sheets" "$root"/usr/lib/soratoko/*.so)
for binary in "${binaries[@]}"; do
  for library in $(objdump -p "$binary" | awk '/NEEDED/ {print $2}'); do
    path=$(ldd "$binary" | awk -v l="$library" '$1 == l {print $3}')
    [ -n "$path" ] || fail "$(basename "$binary"): $library is not found"
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") || fail "no package holds $path"
    owner=${owner%%:*}
    grep -qx "$owner" <<<"$depends" || fail "$(basename "$binary") links $library from $owner, which Depends does not name"
  done
done
# Start-up stays free of what only sounds and printing need.
needed=$(objdump -p "$root/usr/bin/soratoko" | awk '/NEEDED/ {print $2}')
for library in libQt6Multimedia libQt6PrintSupport libcups libsndfile; do
  if grep -q "^$library" <<<"$needed"; then fail "the program itself links $library"; fi
done
echo "package: files, validators and dependencies as expected"

# The installed maker makes sheets as a command from cron would: no display.
mkdir -p "$work/home"
env -i HOME="$work/home" PATH="$root/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 \
  soratoko-sheets --count 25 --seed 7 --output "$work/sheets.pdf" >/dev/null 2>"$work/sheets.err" \
  || { cat "$work/sheets.err"; fail "the installed soratoko-sheets failed"; }
pages=$(pdfinfo "$work/sheets.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 6 ] || fail "the installed soratoko-sheets wrote $pages pages, not 6"
echo "installed worksheet maker wrote its sheets without a display"

"$source_dir/tests/on_virtual_display.sh" "$0" "$@" --on-this-display
