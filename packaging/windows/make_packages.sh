#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows installer and the portable .zip from a Windows build:
#   packaging/windows/make_packages.sh <windows build folder> <output folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 out=$(mkdir -p "$2" && cd "$2" && pwd)
# The version the build was configured with (project() in CMakeLists.txt),
# without its fourth part, as the Debian package names it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
version=${version%.*}
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt"; exit 1; }
work=$build/packages
rm -rf "$work" && mkdir -p "$work"
stage=$work/soratoko-$version
cmake --install "$build" --prefix "$stage" --strip >/dev/null

# The uninstaller removes the files it installed, one by one, never the whole
# folder, which a user may have chosen to share with other files.
(cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g' |
  awk '{ print "  Delete \"$INSTDIR\\" $0 "\"" }'
 cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g' |
  awk '{ print "  RMDir \"$INSTDIR\\" $0 "\"" }') >"$work/uninstall_files.nsh"

makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage" -DVERSION=$version \
  -DOUTFILE="$out/soratoko-$version-setup.exe" "$here/soratoko.nsi"
rm -f "$out/soratoko-$version-windows.zip"
(cd "$work" && zip -qr -X "$out/soratoko-$version-windows.zip" "$(basename "$stage")")
ls -l "$out/soratoko-$version-setup.exe" "$out/soratoko-$version-windows.zip"
