#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a private PulseAudio server for the tests that hear the program's
# sounds: its own 0700 folder, its own socket and one silent output, so that
# no test ever reaches a sound server of the machine. The tests find it
# through PULSE_SERVER; sound_server_stop.sh ends it by the id kept here.
set -euo pipefail
folder=$1
socket=$folder/native
services=$(cd "$(dirname "$0")" && pwd)

# A server left behind by an interrupted run would hold the socket.
"$services/sound_server_stop.sh" "$folder"
rm -rf "$folder"
mkdir -p "$folder"
chmod 700 "$folder"
[ ${#socket} -lt 100 ] || { echo "socket path too long for a unix socket: $socket"; exit 1; }

# As root PulseAudio only runs when told it is not the system-wide server.
# setsid: the server outlives this script and takes no signal meant for it.
HOME=$folder XDG_RUNTIME_DIR=$folder setsid pulseaudio -n --system=no --daemonize=no \
  --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --load="module-native-protocol-unix socket=\"$socket\" auth-anonymous=1" \
  --load="module-null-sink sink_name=testsink" \
  </dev/null >"$folder/log" 2>&1 &
server=$!
echo "$server" >"$folder/pid"

export PULSE_SERVER=unix:$socket PULSE_COOKIE=$folder/client-cookie
for _ in $(seq 100); do
  if pactl info >/dev/null 2>&1; then
    echo "sound server $server listening at $socket"
    exit 0
  fi
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
echo "the sound server did not start; its log:"
cat "$folder/log"
"$services/sound_server_stop.sh" "$folder"
exit 1
