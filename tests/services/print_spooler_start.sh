#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a private CUPS server for the print tests, with one PDF queue "PDF"
# as its default printer. Nothing of the system's own printing is touched:
# the server listens only on a socket in its own folder, and the PDF backend
# sees a private copy of its settings through a bind mount that exists only
# inside the server's mount namespace.
#
#   print_spooler_start.sh HANDLE_FOLDER
#
# HANDLE_FOLDER receives "root" (the server's folder: cups.sock, out/ for the
# PDFs, spool/ with the files Qt sent), "pid" and the tests' home folder.
set -euo pipefail
handle=$1
here=$(cd "$(dirname "$0")" && pwd)

[ "$(id -u)" -eq 0 ] || { echo "the private print spooler needs root (cupsd, unshare, mount)"; exit 1; }
for tool in cupsd lpadmin lpstat unshare; do
  command -v "$tool" >/dev/null || { echo "missing $tool: install cups, cups-client, cups-bsd"; exit 1; }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || { echo "missing printer-driver-cups-pdf"; exit 1; }

unshare -m true 2>/dev/null || { echo "cannot make a private mount namespace (unshare -m) for the PDF backend's settings"; exit 1; }

"$here/print_spooler_stop.sh" "$handle" # a server left over from an interrupted run
mkdir -p "$handle/home"

# Filters and the backend run as user lp, so every folder above the server's
# own must be open to others; a build folder under a private home is not.
reachable_by_others() {
  local folder=$1
  while [ "$folder" != / ]; do
    [ -d "$folder" ] && [ $(( 0$(stat -c %a "$folder") & 1 )) -eq 1 ] || return 1
    folder=$(dirname "$folder")
  done
}
root=$(cd "$handle" && pwd)/cups
rm -rf "$root"
# A Unix socket path has room for about a hundred bytes.
if ! reachable_by_others "$(dirname "$root")" || [ ${#root} -gt 90 ]; then
  root=$(mktemp -d /tmp/soratoko-spooler.XXXXXX)
  echo "server folder moved to $root (the build folder is not reachable by user lp or too long a path)"
fi
mkdir -p "$root"/{conf/ppd,spool/tmp,cache,state,log,out,pdf-spool}
chmod 755 "$root" "$root"/*

cat >"$root/conf/cupsd.conf" <<CONF
Listen $root/cups.sock
WebInterface No
Browsing No
LogLevel info
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/conf/cups-files.conf" <<CONF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
CONF
# Label 2 puts the job number into every PDF's name.
cat >"$root/cups-pdf.conf" <<CONF
Out $root/out
Spool $root/pdf-spool
Log $root/log
Label 2
CONF

echo "$root" >"$handle/root"
# Started in the test command's own process group, so that interrupting the
# tests ends it as well.
unshare -m sh -c \
  "mount --bind '$root/cups-pdf.conf' /etc/cups/cups-pdf.conf && exec cupsd -f -c '$root/conf/cupsd.conf' -s '$root/conf/cups-files.conf'" \
  </dev/null >"$root/log/cupsd.out" 2>&1 &
echo $! >"$handle/pid"

export CUPS_SERVER=$root/cups.sock
# lpstat -r ends with 0 whether the scheduler runs or not; only its words
# tell.
scheduler_running() {
  [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]
}
for _ in $(seq 200); do
  scheduler_running && break
  kill -0 "$(cat "$handle/pid")" 2>/dev/null || { cat "$root/log/cupsd.out" "$root/log/error_log" 2>/dev/null; exit 1; }
  sleep 0.05
done
scheduler_running || { echo "the private cupsd did not answer"; exit 1; }
# The stop script ends the server by this id, so it must be cupsd's own.
grep -q '^cupsd' "/proc/$(cat "$handle/pid")/cmdline" || { echo "recorded process is not the cupsd"; exit 1; }

# Without the pdftocairo renderer the texts in the PDFs cannot be read back.
# lpadmin warns on every queue with a driver file that drivers are
# deprecated; what it says is shown only when it fails.
said=$(lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo \
  -o PDFVer=1.4 -o TitlePref=1 2>&1) || { echo "the PDF queue was not added: $said"; cat "$root/log/error_log" 2>/dev/null; exit 1; }
lpadmin -d PDF
echo "private print spooler on $CUPS_SERVER, PDFs in $root/out"
