#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private virtual X display and ends the display again.
#
#   on_virtual_display.sh [--dpi N] [--input-method | --accessibility] COMMAND [ARGUMENT]...
#
# --dpi N          the X server reports N dots per inch, and Xft.dpi says the
#                  same, as on a high-density desktop
# --input-method   a Japanese input method of its own, fcitx5 with Mozc on a
#                  private session bus, switched on for every new input field
#                  (QT_IM_MODULE=fcitx); nothing of the user's settings is read
# --accessibility  a private session bus with the accessibility bus of
#                  at-spi2-core on it, as screen readers and switch access use
#                  it; the programs still have to switch their bridge on
set -euo pipefail
dpi="" input_method=no accessibility=no
while [ $# -gt 0 ]; do
  case $1 in
    --dpi) dpi=$2; shift 2 ;;
    --input-method) input_method=yes; shift ;;
    --accessibility) accessibility=yes; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--dpi N] [--input-method | --accessibility] COMMAND [ARGUMENT]..."; exit 2; }

scratch=$(mktemp -d /tmp/soratoko-display.XXXXXX)
started=()
display=""
cleanup() {
  # Newest first: the input method before the bus, the bus before the display.
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill -- "-${started[i]}" 2>/dev/null || kill "${started[i]}" 2>/dev/null || true
    wait "${started[i]}" 2>/dev/null || true
  done
  # The server is gone once its lock and socket are: a server still ending
  # would remove those of the next server to take its number.
  if [ -n "$display" ]; then
    for _ in $(seq 100); do
      [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] || break
      sleep 0.1
    done
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display itself and names it on descriptor 3 once
# it takes clients. -noreset: an X server left by its last client starts
# afresh, and a client that comes in meanwhile is turned away; here that
# was the program, right after the check below had left.
setsid Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 ${dpi:+-dpi "$dpi"} -nolisten tcp \
  3>"$scratch/display" </dev/null >"$scratch/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 300); do
  [ -s "$scratch/display" ] && break
  kill -0 "${started[0]}" 2>/dev/null || break
  sleep 0.1
done
display=$(head -n 1 "$scratch/display" 2>/dev/null || true)
[ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 || {
  echo "Xvfb did not start:"; cat "$scratch/xvfb.log"; exit 1
}
export DISPLAY=":$display"
if [ -n "$dpi" ]; then
  echo "Xft.dpi: $dpi" | xrdb -merge
fi

as_user=()
if [ "$input_method" = yes ]; then
  # Mozc refuses to run as root: as root, the method and the command run as
  # nobody, in a scratch home of their own.
  if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  export HOME=$scratch/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache \
    XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # One group: plain keys while the method is off, Mozc while it is on; and
  # on from the start in every field that takes an input method.
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
  cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONFIG'
[Behavior]
ActiveByDefault=True
ShareInputState=No
CONFIG
  [ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$scratch"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  setsid "${as_user[@]}" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" </dev/null \
    >"$scratch/bus.log" 2>&1 &
  started+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.05; done
  # setsid: Mozc's server, which fcitx5 starts, goes with its session. Only
  # the parts that serve a Qt program on X: the panels and notifications
  # would wait for desktop services that are not there.
  setsid "${as_user[@]}" fcitx5 --disable=all --enable=dbus,dbusfrontend,xcb,keyboard,mozc \
    </dev/null >"$scratch/fcitx5.log" 2>&1 &
  started+=($!)
  # fcitx5-remote answers with the method's state once every addon is in.
  ready=no
  for _ in $(seq 600); do
    case $("${as_user[@]}" fcitx5-remote 2>/dev/null || true) in
      [0-2]) ready=yes; break ;;
    esac
    sleep 0.1
  done
  [ "$ready" = yes ] || { echo "fcitx5 did not start:"; cat "$scratch/fcitx5.log"; exit 1; }
  export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
fi

if [ "$accessibility" = yes ]; then
  export HOME=$scratch/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache \
    XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  # setsid: the bus launcher and the accessibility bus, which this bus
  # starts, go with its process group.
  setsid dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" </dev/null >"$scratch/bus.log" 2>&1 &
  started+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.05; done
  # Asking for its address starts the accessibility bus, before any program
  # looks for it.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    { echo "no accessibility bus:"; cat "$scratch/bus.log"; exit 1; }
fi

"${as_user[@]}" "$@"
