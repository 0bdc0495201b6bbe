#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Stops the private CUPS server that print_spooler_start.sh started, by the
# process id it recorded, and removes the server's folder.
#
#   print_spooler_stop.sh HANDLE_FOLDER
set -euo pipefail
handle=$1

if [ -f "$handle/pid" ]; then
  pid=$(cat "$handle/pid")
  # Only a cupsd started with this handle's configuration is ours.
  root=$(cat "$handle/root" 2>/dev/null || true)
  if [ -n "$root" ] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q "^cupsd .*$root/conf/cupsd.conf"; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
      state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)
      [ "$state" = gone ] || [ "$state" = Z ] && break
      sleep 0.05
    done
  fi
  rm -f "$handle/pid"
fi
if [ -f "$handle/root" ]; then
  root=$(cat "$handle/root")
  case "$root" in
    /tmp/soratoko-spooler.*) rm -rf "$root" ;;
  esac
  rm -f "$handle/root"
fi
