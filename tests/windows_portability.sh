#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keeps the Windows build possible without a Windows machine: the version
# and icon resource compiles with mingw-w64's windres and says what it should,
# and the core, which holds no Qt, and the Windows opener of outside files
# compile with its g++.
#   windows_portability.sh SOURCE WORK RESOURCE.rc FAST_FLOAT_FOLDER
set -euo pipefail
source_dir=$1 work=$2 resource=$3 fast_float=$4
skip_code=77

windres=$(command -v x86_64-w64-mingw32-windres || true)
cxx=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++ || true)
if [ -z "$windres" ] || [ -z "$cxx" ]; then
  echo "SKIPPED: no mingw-w64 cross tools here (binutils-mingw-w64-x86-64, g++-mingw-w64-x86-64-posix could not be installed)"
  exit $skip_code
fi
rm -rf "$work" && mkdir -p "$work"

"$windres" -O coff "$resource" -o "$work/soratoko.res.o"
"$windres" -J coff -O rc -i "$work/soratoko.res.o" >"$work/soratoko.decompiled.rc"
icon_bytes=$(printf '0x%xL' $(($(stat -c %s "$source_dir/assets/icons/soratoko.ico") - 22)))
# The icon group names one 32x32, 16-colour image, as large as the .ico's.
for expected in ' FILEVERSION 3, 2, 0, 0' ' PRODUCTVERSION 3, 2, 0, 0' ' BLOCK "041103A4"' \
  ' VALUE "FileVersion", "3.2.0.0"' ' VALUE "Translation", 0x411, 932' \
  "\"\\040\\040\\020\\000\", 1, 4, $icon_bytes, 1"; do
  grep -qF -- "$expected" "$work/soratoko.decompiled.rc" || {
    cat "$work/soratoko.decompiled.rc"; echo "FAIL: the resource lacks: $expected"; exit 1; }
done
echo "resource: version 3.2.0.0, Japanese (code page 932), the 32x32 icon"

count=0
for file in "$source_dir"/src/core/*.cpp; do
  "$cxx" -std=c++20 -Wall -Wextra -I"$source_dir/src" -isystem "$fast_float" -c "$file" \
    -o "$work/$(basename "$file" .cpp).o"
  count=$((count + 1))
done
[ $count -gt 0 ] || { echo "FAIL: no core sources found"; exit 1; }
echo "core: $count files compile with $(basename "$cxx")"

# The opener of outside files, plain C++ on Windows' own calls.
for opener in outside_file outside_file_windows windows_file_name; do
  "$cxx" -std=c++20 -Wall -Wextra -Werror -I"$source_dir/src" -c "$source_dir/src/outside_files/$opener.cpp" \
    -o "$work/$opener.o"
done
echo "outside files: the Windows opener compiles with $(basename "$cxx")"
