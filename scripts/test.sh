#!/usr/bin/env bash
# Builds the release and the sanitizer builds and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
for preset in release sanitize; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j"$jobs" -E 'Window\.'
  # Suites named ...Window open a real window: on a virtual display the canvas's size.
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" -R 'Window\.'
done
