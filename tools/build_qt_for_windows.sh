#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source
# package with Debian's mingw-w64, once per machine: the result is kept
# outside the clone, under a name made of Qt's version and the configure
# options, and a second run only prints where it is.
#   tools/build_qt_for_windows.sh     prints the install folder, and only that, on stdout
set -euo pipefail
# Progress goes to stderr, so that a caller can take the folder from stdout.
exec 3>&1 1>&2
root=$(cd "$(dirname "$0")/.." && pwd)
qt_version=6.4.2
toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake

# Debian's host tools (moc, rcc, uic) of the same version do the host's part.
# The source package lacks the Wintab headers, hence no tablet events;
# Direct2D stays on, as Qt 6.4 compiles its DirectWrite code only with it.
# What is built is what the two programs and their tests link: Core, Gui,
# Widgets, PrintSupport and Test, the Windows platform, the ICO reader and the
# Vista style. Off are the modules nothing links (Concurrent, Xml, Sql,
# Network, OpenGL, D-Bus), FreeType with the offscreen platform (on Windows
# the command line draws on the Windows platform), the Direct2D platform,
# JPEG and GIF, and the classes that neither program, nor any Qt dialog they
# open, uses: a link map of both programs and every Windows test against the
# full library showed which object files are never pulled in, and the rest
# are widgets that only Qt's accessibility table refers to. The main window
# stays, as Qt's Widgets library cannot be built without its tool bar.
# Besides, Qt's minimal platform and its two small support libraries (15
# files), which Qt always builds and installs.
lean=(-no-feature-concurrent -no-feature-xml -no-feature-sql -no-feature-network
  -no-feature-tabletevent -no-feature-jpeg -no-feature-gif -no-feature-direct2d1_1
  # Core: processes, shared memory, proxy models, calendars, MIME and XML streams
  -no-feature-process -no-feature-sharedmemory -no-feature-systemsemaphore
  -no-feature-identityproxymodel -no-feature-transposeproxymodel
  -no-feature-concatenatetablesproxymodel -no-feature-hijricalendar -no-feature-jalalicalendar
  -no-feature-mimetype -no-feature-xmlstream -no-feature-timezone
  # Gui: movies, two image formats, session management
  -no-feature-movie -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-sessionmanager
  # Widgets and the dialogs we do not open
  -no-feature-graphicsview -no-feature-statusbar -no-feature-sizegrip
  -no-feature-columnview -no-feature-datawidgetmapper -no-feature-listwidget -no-feature-tablewidget
  -no-feature-treewidget -no-feature-textbrowser -no-feature-syntaxhighlighter
  -no-feature-systemtrayicon -no-feature-commandlinkbutton -no-feature-errormessage
  -no-feature-scroller -no-feature-whatsthis -no-feature-formlayout
  -no-feature-mdiarea -no-feature-dockwidget
  -no-feature-lcdnumber -no-feature-dial -no-feature-splashscreen -no-feature-undoview
  -no-feature-undocommand -no-feature-wizard -no-feature-fontdialog -no-feature-colordialog
  -no-feature-fontcombobox -no-feature-keysequenceedit -no-feature-toolbox -no-feature-printpreviewdialog
  -no-feature-printpreviewwidget -no-feature-textodfwriter -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter
  # Test: the item model tester
  -no-feature-itemmodeltester)
options=(-static -static-runtime -release -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -qt-zlib -qt-libpng -no-libjpeg -no-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
  -no-icu -no-glib -no-dbus -no-opengl -no-pkg-config
  "${lean[@]}" -feature-testlib -feature-accessibility)
cmake_options=(-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

for package in dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || {
    echo "Missing Debian package: $package (./dev windows installs it)" >&2; exit 1; }
done

# The same source as the host tools, so that moc's output suits the library;
# a newer Debian revision of the host tools gets a Qt of its own.
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case $source_version in "$qt_version"*) ;; *)
  echo "Debian's Qt here is $source_version, not $qt_version" >&2; exit 1 ;; esac

key=$(printf '%s\n' "$source_version" "${options[@]}" "${cmake_options[@]}" "$(sha256sum <"$toolchain")" |
  sha256sum | cut -c1-12)
cache=${SORATOKO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/soratoko}
prefix=$cache/qt-$qt_version-windows-static-$key
# A static Qt keeps its prefix in QtCore, so it is built in place; the stamp
# says that the install finished.
if [ -f "$prefix/.built" ]; then
  echo "$prefix" >&3
  exit 0
fi

work=$cache/qt-$qt_version-windows-work-$key
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs a deb-src entry. Where the machine has none, one is
# added for the same Debian registry and release as its deb entry, and
# removed again afterwards, so that the machine's apt is left as it was.
fetch_source() {
  local added=/etc/apt/sources.list.d/soratoko-qt-source.sources
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $source_version"; then
    local codename uri
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    uri=$(apt-get indextargets --format '$(REPO_URI)' "Release: $codename" "Origin: Debian" 2>/dev/null | head -n1)
    [ -n "$uri" ] || uri=$(apt-get indextargets --format '$(REPO_URI)' "Codename: $codename" | head -n1)
    [ -n "$uri" ] || { echo "No Debian registry for $codename found in apt's sources" >&2; exit 1; }
    echo "Adding a source entry for $uri $codename"
    trap "$sudo rm -f '$added'; $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq || true" EXIT
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$uri" "$codename" | $sudo tee "$added" >/dev/null
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  fi
  (cd "$work" && apt-get source -qq --download-only "qt6-base=$source_version")
  if [ -f "$added" ]; then
    $sudo rm -f "$added"
    trap - EXIT
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq || true
  fi
  (cd "$work" && dpkg-source -x --skip-debianization qt6-base_*.dsc source >/dev/null)
}

echo "Building Qt $qt_version for Windows into $prefix (started $(date -u +%H:%M:%S))"
# An interrupted build goes on where it stopped.
if [ -f "$work/configured" ]; then
  echo "Going on with the build in $work"
  cd "$work/build"
else
  rm -rf "$work" && mkdir -p "$work/build"
  fetch_source
  cd "$work/build"
  rm -rf "$prefix"
  "$work/source/configure" -prefix "$prefix" "${options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${cmake_options[@]}" >"$work/configure.log"
  tail -n 30 "$work/configure.log"
  touch "$work/configured"
fi
cmake --build . --parallel
cmake --install . >/dev/null
touch "$prefix/.built"
cd / && rm -rf "$work"
echo "Qt $qt_version for Windows built (finished $(date -u +%H:%M:%S))"
echo "$prefix" >&3
