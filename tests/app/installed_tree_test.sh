#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree elsewhere and
# starts the game from there headless: it must find its content in its own share
# folder, not in the source or build tree it came from.
# Usage: installed_tree_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_command=$1
build=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/quomb-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$cmake_command" --install "$build" --prefix "$work/prefix" >"$work/install.log"
mv "$work/prefix" "$work/moved"
tree=$work/moved

fail() {
  echo "installed tree: $*" >&2
  exit 1
}
for file in bin/quomb-rpg share/quomb-rpg/content.db share/quomb-rpg/terms.csv \
  share/quomb-rpg/maps/Map00113.tmj share/quomb-rpg/legal/terms_eng.html \
  share/quomb-rpg/sound/BGM/title.wav share/applications/quomb-rpg.desktop \
  share/icons/hicolor/scalable/apps/quomb-rpg.svg; do
  [ -f "$tree/$file" ] || fail "no $file"
done

# A working folder and data folder of its own, no display and no override, so that
# only the tree itself can supply the content.
mkdir -p "$work/run"
cd "$work/run"
status=0
env -u QUOMB_CONTENT -u DISPLAY -u WAYLAND_DISPLAY \
  HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$tree/bin/quomb-rpg" --headless --frames 5 >"$work/out.txt" 2>"$work/err.txt" || status=$?
cat "$work/out.txt"
cat "$work/err.txt" >&2
[ "$status" -eq 0 ] || fail "the game exited with $status"
grep -qxF "Quomb RPG: content from $tree/share/quomb-rpg." "$work/out.txt" ||
  fail "the game did not say it read $tree/share/quomb-rpg"
grep -q "scene ran 5 frames" "$work/out.txt" || fail "the game did not run its 5 frames"
