#!/usr/bin/env bash
# Builds the release game and starts it. Extra arguments go to the game.
# The game's default time server is the local one (tools/time_server on
# 127.0.0.1:10013): it is started first, waited for, and stopped after the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The player's build: a newer compiler's new warnings do not stop it (scripts/test.sh's
# builds keep warnings as errors).
cmake --preset play >/dev/null
cmake --build --preset play --target quomb-rpg time_server -j"$(nproc)"

ready="$(mktemp -u "${TMPDIR:-/tmp}/quomb-time-server.XXXXXX")"
./build/play/tools/time_server/time_server --port 10013 --ready-file "$ready" &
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
./build/play/app/quomb-rpg "$@"
