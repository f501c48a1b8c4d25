#!/usr/bin/env bash
# Builds the release game and starts it. Extra arguments go to the game.
# The game's default time server is the local one (tools/time_server on
# 127.0.0.1:10013): it is started first and waited for, unless one is listening
# already, and stopped once no game started here uses it (scripts/local_time_server.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The player's build: a newer compiler's new warnings do not stop it (scripts/test.sh's
# builds keep warnings as errors).
cmake --preset play >/dev/null
cmake --build --preset play --target quomb-rpg time_server -j"$(nproc)"

. scripts/local_time_server.sh
use_local_time_server ./build/play/tools/time_server/time_server 10013
./build/play/app/quomb-rpg "$@"
