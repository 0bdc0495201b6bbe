# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows tests: a wine prefix of their own under $1, made once
# per build. Windows draws its own window frames there (no window manager
# runs on the virtual display), so the X window is the whole outer window;
# the sound goes to whatever PulseAudio server PULSE_SERVER names, through
# ALSA.
wine_setup() {
  local folder=$1 version=2
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
  [ -x "$wine" ] || { echo "SKIPPED: no wine64 here (Debian's wine, wine64)"; exit 77; }
  export WINEPREFIX=$folder/prefix WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko installers at the first start, and no network for them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ "$(cat "$folder/prefix.ready" 2>/dev/null)" != "$version" ]; then
    rm -rf "$WINEPREFIX" && mkdir -p "$folder"
    "$wine" wineboot --init >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    # Wine leaves a window it hides to the window manager, and waits for one
    # for two seconds; with none running, wine places its windows itself.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # Through wine 8's own PulseAudio driver most of each short sound is
    # lost, with MCI and PlaySound alike, so wine plays through ALSA, whose
    # default device is the PulseAudio server (Debian's pulseaudio and
    # libasound2-plugins); there every sound is heard whole.
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
    wine_wait
    echo "$version" >"$folder/prefix.ready"
  fi
}

# Waits until every program of the prefix has ended.
wine_wait() {
  local server
  server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  "$server" -w
}

# A Unix path as wine names it: / is the drive Z:.
wine_path() {
  printf 'Z:%s' "$(realpath "$1" | tr / '\\')"
}
