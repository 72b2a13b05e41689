#!/usr/bin/env bash
# A private CUPS server with a PDF printer as its default queue, for the test
# that prints the report end to end and reads the PDF back.
#
#   cups-pdf-fixture.sh start    start cupsd, create the queue, wait until it runs
#   cups-pdf-fixture.sh stop     stop that cupsd (by its PID) and remove its queue
#   cups-pdf-fixture.sh outdir   print the folder the printed PDFs land in
#   cups-pdf-fixture.sh server   print the value for CUPS_SERVER (the socket)
#
# Everything lives under one state folder, $LNC_CUPS_FIXTURE_DIR (default
# /tmp/lnc-cups-fixture): its own configuration, spool, logs, a Unix socket
# instead of a TCP port, and the output folder. The system's own cupsd, its
# configuration and its port 631 are not touched, so several fixtures (one per
# state folder) can run side by side. Clients reach this server only when they
# are given CUPS_SERVER=<state>/cups.sock (lpstat -h does the same).
#
# When LNC_CUPS_FIXTURE_OWNER_PID names a process (the test that started the
# fixture), a small watchdog stops the fixture as soon as that process is gone,
# so a test that crashes or is killed leaves no cupsd behind.
#
# cupsd must run as root (the PDF backend refuses to run otherwise); on a
# machine where we are not root, sudo is used for cupsd and lpadmin.
#
# Exit status of start: 0 running, 3 when no CUPS server can be started here at
# all (not installed, no root rights, or the scheduler does not come up), 1 for
# any other failure (the server runs but the queue cannot be set up).
set -euo pipefail

STATE="${LNC_CUPS_FIXTURE_DIR:-/tmp/lnc-cups-fixture}"
SOCK="$STATE/cups.sock"
OUT="$STATE/out"
PIDFILE="$STATE/cupsd.pid"
WATCHDOG_PIDFILE="$STATE/watchdog.pid"
SELF="$(readlink -f "$0")"
# The queue's name is also the name of its backend configuration file: the
# cups-pdf backend of device cups-pdf:/<name> reads /etc/cups/cups-pdf-<name>.conf
# (a fixed folder, whatever the server root). A name unique to the state folder
# keeps side-by-side fixtures apart and leaves the shared cups-pdf.conf alone.
QUEUE="LncReportPdf_$(printf '%s' "$STATE" | md5sum | cut -c1-8)"
BACKEND_CONF="/etc/cups/cups-pdf-$QUEUE.conf"
PPD="/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
START_TIMEOUT_S=20

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo -n"
fi

die() {
  echo "cups-pdf-fixture: $*" >&2
  exit 1
}

unavailable() {
  echo "cups-pdf-fixture: $*" >&2
  exit 3
}

# Whether a PID is this state folder's cupsd (by its command line, so neither a
# recycled PID nor the sudo that launched it is taken for it).
is_our_cupsd() {
  local cmdline
  cmdline="$(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null)" || return 1
  [[ "$cmdline" == "/usr/sbin/cupsd -f -c $STATE/etc/cupsd.conf "* ]]
}

# The PID of this state folder's cupsd, if it runs.
running_pid() {
  [ -f "$PIDFILE" ] || return 1
  local pid
  pid="$(cat "$PIDFILE")"
  [ -n "$pid" ] && is_our_cupsd "$pid" || return 1
  echo "$pid"
}

write_config() {
  mkdir -p "$STATE"/{etc/ppd,etc/ssl,spool,cache,state/certs,tmp,log,out,pdfspool}
  # The filters run as user lp: they must be able to reach the spool and temp folders.
  chmod 0755 "$STATE" "$STATE"/etc "$STATE"/log "$STATE"/cache "$STATE"/state
  chmod 1777 "$STATE"/tmp "$STATE"/pdfspool
  chmod 0777 "$STATE"/out

  cat >"$STATE/etc/cups-files.conf" <<EOF
ServerRoot $STATE/etc
RequestRoot $STATE/spool
CacheDir $STATE/cache
StateDir $STATE/state
TempDir $STATE/tmp
AccessLog $STATE/log/access_log
ErrorLog $STATE/log/error_log
PageLog $STATE/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
User lp
Group lp
SystemGroup root lpadmin
FileDevice No
Printcap $STATE/printcap
EOF

  cat >"$STATE/etc/cupsd.conf" <<EOF
LogLevel info
Listen $SOCK
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 50
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

  chmod 0644 "$STATE"/etc/*.conf

  # The backend's own settings for this queue: the PDFs go to $OUT, its spool
  # and log stay in the state folder.
  $SUDO tee "$BACKEND_CONF" >/dev/null <<EOF
# Written by cups-pdf-fixture.sh for the test queue $QUEUE; removed by its stop.
Out $OUT
AnonDirName $OUT
Spool $STATE/pdfspool
Log $STATE/log
LogType 3
Grp lp
UserUMask 0022
AnonUMask 0022
EOF
}

wait_for() {
  # wait_for <description> <command...>: retry for START_TIMEOUT_S seconds.
  local what="$1"
  shift
  local i
  for ((i = 0; i < START_TIMEOUT_S * 10; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

scheduler_running() {
  lpstat -h "$SOCK" -r 2>/dev/null | grep -q "is running"
}

queue_is_default() {
  lpstat -h "$SOCK" -d 2>/dev/null | grep -q ": $QUEUE\$"
}

start() {
  [ -x /usr/sbin/cupsd ] || unavailable "cupsd is not installed (Debian package cups)"
  command -v lpadmin >/dev/null || unavailable "lpadmin is not installed (Debian package cups-client)"
  [ -e /usr/lib/cups/backend/cups-pdf ] || unavailable "the cups-pdf backend is not installed (Debian package printer-driver-cups-pdf)"
  [ -f "$PPD" ] || unavailable "missing $PPD (Debian package printer-driver-cups-pdf)"
  if [ -n "$SUDO" ] && ! sudo -n true 2>/dev/null; then
    unavailable "cupsd must run as root and sudo is not available without a password"
  fi

  # A fixture left over from an earlier run of this state folder: start afresh.
  stop >/dev/null 2>&1 || true
  # Start from an empty state folder (no queues, jobs or PDFs of an earlier run),
  # but never wipe a folder this script did not make.
  if [ -d "$STATE" ] && [ -n "$(ls -A "$STATE")" ] && [ ! -f "$STATE/etc/cupsd.conf" ]; then
    die "$STATE exists and is not a fixture folder; set LNC_CUPS_FIXTURE_DIR to another folder"
  fi
  rm -rf "$STATE"
  write_config
  rm -f "$SOCK"

  # In the foreground (-f) of a background job, in its own session so that it
  # outlives the caller's terminal or test process group.
  $SUDO setsid /usr/sbin/cupsd -f -c "$STATE/etc/cupsd.conf" -s "$STATE/etc/cups-files.conf" \
    </dev/null >"$STATE/log/cupsd.out" 2>&1 &
  local launcher=$!
  echo "$launcher" >"$PIDFILE"

  if ! wait_for "the scheduler" scheduler_running; then
    local log
    log="$(tail -n 5 "$STATE/log/cupsd.out" "$STATE/log/error_log" 2>/dev/null || true)"
    stop >/dev/null 2>&1 || true
    unavailable "cupsd did not come up on $SOCK within ${START_TIMEOUT_S}s: $log"
  fi
  # With sudo (or a forking setsid) the background job is not cupsd itself:
  # record the scheduler's own PID, found by its unique configuration path.
  if ! running_pid >/dev/null; then
    local pid="" proc
    for proc in /proc/[0-9]*; do
      if is_our_cupsd "${proc#/proc/}"; then
        pid="${proc#/proc/}"
        break
      fi
    done
    [ -n "$pid" ] || die "cupsd runs but its PID cannot be found"
    echo "$pid" >"$PIDFILE"
  fi

  # The queue is created on every run, so a changed PPD or option takes effect.
  $SUDO lpadmin -h "$SOCK" -x "$QUEUE" >/dev/null 2>&1 || true
  $SUDO lpadmin -h "$SOCK" -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -P "$PPD" \
    -o pdftops-renderer-default=pdftocairo -o printer-error-policy=abort-job 2>"$STATE/log/lpadmin.err" ||
    die "lpadmin could not create the queue: $(cat "$STATE/log/lpadmin.err")"
  $SUDO lpadmin -h "$SOCK" -d "$QUEUE" 2>>"$STATE/log/lpadmin.err" ||
    die "lpadmin could not make the queue the default: $(cat "$STATE/log/lpadmin.err")"
  wait_for "the default printer" queue_is_default || die "$QUEUE did not become the default printer"

  if [ -n "${LNC_CUPS_FIXTURE_OWNER_PID:-}" ]; then
    start_watchdog "$LNC_CUPS_FIXTURE_OWNER_PID"
  fi

  echo "CUPS_SERVER=$SOCK"
  echo "OUT=$OUT"
}

start_watchdog() {
  local owner="$1"
  LNC_CUPS_FIXTURE_DIR="$STATE" setsid bash -c '
    while kill -0 "$1" 2>/dev/null && [ -f "$2" ]; do sleep 1; done
    [ -f "$2" ] && exec bash "$3" stop' watchdog "$owner" "$PIDFILE" "$SELF" </dev/null >/dev/null 2>&1 &
  echo $! >"$WATCHDOG_PIDFILE"
}

stop() {
  local pid
  # The watchdog is not needed once the fixture is stopped (unless this is the
  # watchdog itself, stopping the fixture of a process that has gone).
  if [ -f "$WATCHDOG_PIDFILE" ]; then
    local watchdog
    watchdog="$(cat "$WATCHDOG_PIDFILE")"
    if [ -n "$watchdog" ] && [ "$watchdog" != "$$" ]; then
      kill "$watchdog" 2>/dev/null || true
    fi
    rm -f "$WATCHDOG_PIDFILE"
  fi
  if pid="$(running_pid)"; then
    $SUDO kill "$pid" 2>/dev/null || true
    local i
    for ((i = 0; i < 50; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      $SUDO kill -9 "$pid" 2>/dev/null || true
    fi
  fi
  rm -f "$PIDFILE" "$SOCK"
  $SUDO rm -f "$BACKEND_CONF"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  outdir) echo "$OUT" ;;
  server) echo "$SOCK" ;;
  *)
    echo "usage: $0 start|stop|outdir|server" >&2
    exit 2
    ;;
esac
