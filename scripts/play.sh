#!/usr/bin/env bash
# Builds the release game and starts it. Extra arguments go to the game.
# The game's default time server is the local one (tools/time_server on
# 127.0.0.1:10013): it is started first, waited for, and stopped after the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quomb-rpg time_server -j"$(nproc)"

ready="$(mktemp -u "${TMPDIR:-/tmp}/quomb-time-server.XXXXXX")"
./build/release/tools/time_server/time_server --port 10013 --ready-file "$ready" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$ready"
}
trap stop_server EXIT
for _ in $(seq 50); do
  [ -e "$ready" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -e "$ready" ]; then
  echo "play: the local time server is not listening (port 10013 taken?); the game goes on" >&2
fi
./build/release/app/quomb-rpg "$@"
