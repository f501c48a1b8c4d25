#!/usr/bin/env bash
# Games started by scripts/play.sh share one local time server: closing the first of
# two leaves the second its server, the last one out stops the server, and a server
# that was listening before (one started by hand) is never stopped.
#
#   scripts/local_time_server_test.sh PATH/TO/time_server
set -euo pipefail
server_binary="$1"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/local_time_server.sh"
work="$(mktemp -d)"
cleanup() {
  touch "$work"/{a,b,c}.stop
  [ -n "${foreign:-}" ] && kill "$foreign" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work" TMPDIR="$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Waits up to five seconds for a command to succeed.
eventually() {
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}
not() { ! "$@"; }

port=""
for _ in $(seq 20); do
  candidate=$((20000 + RANDOM % 20000))
  if ! time_server_listening "$candidate"; then
    port="$candidate"
    break
  fi
done
[ -n "$port" ] || fail "no free port"

# A stand-in for play.sh: takes the server as it does, says whether it started one,
# and runs as a game would until told to stop.
game() {
  (
    use_local_time_server "$server_binary" "$port" 2>/dev/null
    echo "${time_server_pid:-}" >"$work/$1.started.tmp"
    mv "$work/$1.started.tmp" "$work/$1.started"
    while [ ! -e "$work/$1.stop" ]; do sleep 0.05; done
  ) &
}
started() { [ -e "$work/$1.started" ]; }
listening() { time_server_listening "$port"; }

game a
eventually started a || fail "the first game did not start"
[ -n "$(cat "$work/a.started")" ] || fail "the first game found no server and started none"
listening || fail "the first game's server is not listening"
game b
eventually started b || fail "the second game did not start"
[ -z "$(cat "$work/b.started")" ] || fail "the second game started a server of its own"

touch "$work/a.stop"
sleep 1
listening || fail "closing the first game stopped the server the second uses"
touch "$work/b.stop"
eventually not listening || fail "the server outlived the last game"

"$server_binary" --port "$port" >/dev/null &
foreign=$!
eventually listening || fail "the server started by hand does not listen"
game c
eventually started c || fail "the third game did not start"
[ -z "$(cat "$work/c.started")" ] || fail "a game started a server beside one started by hand"
touch "$work/c.stop"
sleep 1
listening || fail "a game stopped a server it did not start"
kill -0 "$foreign" || fail "the server started by hand is gone"
echo "local time server: shared, and stopped only by the game that started it"
