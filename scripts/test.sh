#!/usr/bin/env bash
# Checks the rules of the house, builds the release and the sanitizer builds and runs every
# test in both. The network backend's tests get a private PostgreSQL on a Unix socket in a
# temporary folder, stopped and removed however the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

database="$(mktemp -d "${TMPDIR:-/tmp}/quomb-db.XXXXXX")"
stop_database() {
  bash scripts/database.sh stop "$database" || true
  rm -rf "$database"
}
trap stop_database EXIT
echo "== PostgreSQL for the network backend's tests"
QUOMB_TEST_DATABASE="$(QUOMB_DB_SCRATCH=1 bash scripts/database.sh start "$database" \
  -c max_connections=400)"
export QUOMB_TEST_DATABASE
# The rules of the house take a second: a broken one fails the run before any build.
echo "== house rules"
python3 scripts/check_house.py
jobs="$(nproc)"
for preset in release sanitize; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  # These builds keep warnings as errors, whatever a cache left behind says.
  grep -qx 'QUOMB_WERROR:BOOL=ON' "build/$preset/CMakeCache.txt" ||
    { echo "test: the $preset build does not treat warnings as errors" >&2; exit 1; }
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j"$jobs" -E 'Window\.'
  # Suites named ...Window open a real window: on a virtual display the canvas's size.
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" -R 'Window\.'
done

# Each fuzz target runs for a bounded time when clang is there (setup.sh installs it).
if command -v clang++ >/dev/null 2>&1; then
  fuzz_seconds="${QUOMB_FUZZ_SECONDS:-30}"
  targets=()
  for src in tests/fuzz/*.cpp; do targets+=("fuzz_$(basename "$src" .cpp)"); done
  echo "== fuzz: ${targets[*]}, ${fuzz_seconds} s each"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$jobs" --target "${targets[@]}"
  mkdir -p build/fuzz/artifacts
  for t in "${targets[@]}"; do
    name="${t#fuzz_}"
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
    # The fuzzer reports every new input it finds; keep that in a log and show its end.
    log="build/fuzz/$name.log"
    if ! "build/fuzz/tests/$t" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/ "$corpus" "${seeds[@]}" \
      >"$log" 2>&1; then
      tail -n 60 "$log"
      echo "fuzz: $t found a failure (input in build/fuzz/artifacts/)" >&2
      exit 1
    fi
    tail -n 3 "$log"
  done
fi
