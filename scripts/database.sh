#!/usr/bin/env bash
# A private PostgreSQL 15 in a folder of its own, reached only on a Unix socket in
# that folder: no TCP port, no system service. Tests, CI and scripts/server.sh use it.
#
#   bash scripts/database.sh start FOLDER [POSTGRES OPTION...]   prints the conninfo
#   bash scripts/database.sh stop FOLDER
#   bash scripts/database.sh kill FOLDER     SIGKILL, as a crash would (for fault tests)
#
# PostgreSQL refuses to run as root; as root the cluster runs as nobody, which then
# owns FOLDER (every folder above it must let nobody pass). With QUOMB_DB_SCRATCH=1
# the cluster skips every sync to disk: it survives its own processes being killed,
# not the machine's crash, which is all a test cluster needs.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
command="${1:-}"
folder="${2:-}"
if [ -z "$command" ] || [ -z "$folder" ]; then
  echo "usage: database.sh start|stop|kill FOLDER [POSTGRES OPTION...]" >&2
  exit 2
fi
shift 2
folder="$(realpath -m "$folder")"
data="$folder/data"

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u nobody -- "$@"); else (cd / && "$@"); fi
}

start() {
  if [ ! -x "$bin/initdb" ]; then
    echo "database.sh: PostgreSQL 15 is not installed (bash scripts/setup.sh installs it)" >&2
    exit 1
  fi
  mkdir -p "$folder"
  chmod 700 "$folder"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$folder"
    if ! runuser -u nobody -- test -x "$folder"; then
      echo "database.sh: $folder lies where the user nobody cannot reach; choose another folder" >&2
      exit 1
    fi
  fi
  scratch=()
  options=("$@")
  if [ "${QUOMB_DB_SCRATCH:-0}" = 1 ]; then
    scratch=(--no-sync)
    options+=(-c fsync=off -c full_page_writes=off)
  fi
  if [ ! -s "$data/PG_VERSION" ]; then
    if ! as_owner "$bin/initdb" -D "$data" -U quomb -A trust -E UTF8 --locale=C.UTF-8 \
      "${scratch[@]}" >"$folder/initdb.log" 2>&1; then
      cat "$folder/initdb.log" >&2
      exit 1
    fi
  fi
  # After a kill the old processes may hold on for a moment: try again a few times.
  for _ in $(seq 20); do
    if as_owner "$bin/pg_ctl" -D "$data" -l "$folder/postgres.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$folder' ${options[*]}" start \
      >"$folder/pg_ctl.log" 2>&1; then
      echo "host=$folder user=quomb dbname=postgres"
      return 0
    fi
    sleep 0.25
  done
  cat "$folder/pg_ctl.log" >&2
  tail -n 20 "$folder/postgres.log" >&2
  exit 1
}

case "$command" in
  start) start "$@" ;;
  stop) as_owner "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true ;;
  kill)
    if [ -s "$data/postmaster.pid" ]; then
      kill -KILL "$(head -n 1 "$data/postmaster.pid")" 2>/dev/null || true
    fi
    ;;
  *)
    echo "database.sh: unknown command $command" >&2
    exit 2
    ;;
esac
