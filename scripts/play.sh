#!/usr/bin/env bash
# Builds the release game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quomb-rpg -j"$(nproc)"
exec ./build/release/app/quomb-rpg "$@"
