#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Ends the private sound server of sound_server_start.sh by the process id it
# kept, once that id is checked to still be that server.
set -euo pipefail
folder=$1
[ -f "$folder/pid" ] || exit 0
server=$(cat "$folder/pid")

# Ours while its command line names our socket; a finished process has an
# empty command line even before it is reaped.
ours() { tr '\0' ' ' <"/proc/$server/cmdline" 2>/dev/null | grep -qF "$folder/native"; }

if ours; then
  kill "$server"
  for _ in $(seq 50); do ours || break; sleep 0.1; done
  if ours; then
    echo "sound server $server did not end on TERM; killing it"
    kill -KILL "$server"
  fi
  echo "sound server $server stopped"
fi
rm -f "$folder/pid"
