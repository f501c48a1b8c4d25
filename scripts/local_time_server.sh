# The local time server that games started by scripts/play.sh share (sourced, not run).
#
# Every game holds a shared lock on one file per port for as long as it runs. A game
# that finds a server listening uses it; one that finds none starts one, and when it
# ends it stops that server once no other game holds the lock any more, so closing
# the first of two games leaves the second its server. A server this script did not
# start (one started by hand) is used and never stopped.
#
#   use_local_time_server BINARY PORT   # then run the game; the rest happens on exit

time_server_listening() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Stops the server this game started, once no game holds the lock: in the background,
# in a session of its own, so that the game's end (or its Ctrl-C) does not stop it
# before the other games are done.
release_local_time_server() {
  local fd="${time_server_lock_fd:-}"
  [ -n "$fd" ] && eval "exec $fd>&-"
  if [ -n "${time_server_pid:-}" ]; then
    setsid bash -c '
      exec 9>>"$1"
      flock -x 9
      if [ "$(cat "/proc/$2/comm" 2>/dev/null)" = time_server ]; then kill "$2"; fi
      rm -f "$3"' release "$time_server_lock" "$time_server_pid" "$time_server_ready" \
      </dev/null >/dev/null 2>&1 &
  fi
}

use_local_time_server() {
  local binary="$1" port="$2" fd
  time_server_pid=""
  time_server_lock="${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/quomb-rpg-time-server-$port.lock"
  time_server_ready="$(mktemp -u "${TMPDIR:-/tmp}/quomb-time-server.XXXXXX")"
  exec {fd}>>"$time_server_lock"
  time_server_lock_fd="$fd"
  # Taken before looking, so a server being stopped is gone by the time we look.
  flock -s "$fd"
  trap release_local_time_server EXIT
  if time_server_listening "$port"; then
    echo "play: using the time server already listening on port $port" >&2
    return 0
  fi
  # In a session of its own and without the lock, so that it outlives this game
  # while other games use it, and holds no lock against its own stopping.
  setsid "$binary" --port "$port" --ready-file "$time_server_ready" {fd}>&- &
  time_server_pid=$!
  for _ in $(seq 50); do
    [ -e "$time_server_ready" ] && return 0
    kill -0 "$time_server_pid" 2>/dev/null || break
    sleep 0.1
  done
  # Another game started one at the same moment: use that one.
  if ! kill -0 "$time_server_pid" 2>/dev/null; then
    time_server_pid=""
    if time_server_listening "$port"; then return 0; fi
  fi
  echo "play: the local time server is not listening (port $port taken?); the game goes on" >&2
}
