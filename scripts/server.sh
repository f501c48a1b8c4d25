#!/usr/bin/env bash
# Builds and runs the network backend on this machine: a private PostgreSQL under the
# game's data folder (made on the first run, reached only on a Unix socket there) and
# the server on 127.0.0.1:8765. Ctrl-C stops both. Extra arguments go to the server
# (quomb-server --help lists them). Point the game at it with
#   {"backend": "network", "backendAddress": "http://127.0.0.1:8765"}
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quomb-server backend_admin -j"$(nproc)"

data="${XDG_DATA_HOME:-$HOME/.local/share}/quomb-rpg"
cluster="${QUOMB_SERVER_DATABASE_FOLDER:-$data/server-database}"
mkdir -p "$(dirname "$cluster")"
echo "server: PostgreSQL in $cluster"
if ! cluster_info="$(bash scripts/database.sh start "$cluster")"; then
  echo "server: PostgreSQL did not start (as root, QUOMB_SERVER_DATABASE_FOLDER may name a" \
    "folder the user nobody can reach)" >&2
  exit 1
fi
server=""
stop_all() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  bash scripts/database.sh stop "$cluster"
  echo "server: stopped"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

host="${cluster_info%% *}"
if ! psql "$cluster_info" -tAc "SELECT 1 FROM pg_database WHERE datname = 'quomb'" | grep -q 1; then
  psql "$cluster_info" -qc "CREATE DATABASE quomb"
fi
./build/release/server/quomb-server --database "$host user=quomb dbname=quomb" "$@" &
server=$!
wait "$server"
