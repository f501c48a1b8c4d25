#!/usr/bin/env python3
"""The rules of the house: which room may include which, and one layout for every C++ file.

Usage: check_house.py [ROOT]   (ROOT defaults to the repository holding this script)

Prints each file, line and rule broken and exits 1 when any is; exits 0 when the tree keeps
every rule. A new room or rule is one line in the tables below.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

# The game's own rooms, lowest first: they build as one library, and a room includes only the
# rooms before it here (and itself). The item store sits beneath the live state it belongs to.
GAME_ORDER = ("items/store", "core", "online", "items", "field", "progression", "shop")
GAME_ROOMS = GAME_ORDER
# Every room a file can be in; a file's room is the longest of these that holds it.
ROOMS = ("app", "platform", "tables", *GAME_ORDER, "scenes", "server", "tools", "tests", "bench")

# Every room whose C++ files must keep the layout of .clang-format.
FORMATTED_ROOMS = ("app", "platform", "tables", "core", "online", "items", "field",
                   "progression", "shop", "scenes", "server", "tools", "tests", "bench")

# (rule, rooms whose files it reads, rooms those files must not include).
INCLUDE_RULES = (
    ("platform knows nothing of the game", ("platform",),
     ("tables", *GAME_ROOMS, "scenes", "app", "server")),
    ("tables include nothing above platform", ("tables",), (*GAME_ROOMS, "scenes", "app")),
    ("a game room does not reach up into scenes or app", GAME_ROOMS, ("scenes", "app")),
    ("scenes do not include app", ("scenes",), ("app",)),
    *((f"{room}/ includes no game room above it", (room,), GAME_ORDER[i + 1:])
      for i, room in enumerate(GAME_ORDER[:-1])),
)

CPP_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
FORMAT_PLACE = re.compile(r"^(.+?):(\d+):\d+: (?:error|warning): code should be clang-formatted")
FORMAT_JOBS = 8  # the machine is shared: as many as a build may use
FORMAT_BATCH = 16
FORMAT_PLACES_SHOWN = 3


def cpp_files(root, rooms):
    found = []
    for room in rooms:
        folder = root / room
        if folder.is_dir():
            found += sorted(p for p in folder.rglob("*")
                            if p.suffix in CPP_SUFFIXES and p.is_file())
    return list(dict.fromkeys(found))  # a sub-room's files are also under its room


def room_of(root, source, spelled, quoted):
    """The room an include lands in, or None for a header from outside the tree."""
    # A quoted include is looked up beside the including file first, as the compiler does.
    if quoted and (source.parent / spelled).is_file():
        target = os.path.relpath((source.parent / spelled).resolve(), root.resolve())
    else:
        target = os.path.normpath(spelled)
    if target.startswith(".."):
        return None
    return room_of_path(target)


def room_of_path(relative):
    """The longest room that holds a path relative to the root, or None."""
    relative = Path(relative).as_posix()
    held = [room for room in ROOMS if relative.startswith(room + "/")]
    return max(held, key=len) if held else None


def include_failures(root):
    failures = []
    reading = {room for _, rooms, _ in INCLUDE_RULES for room in rooms}
    for source in cpp_files(root, sorted(reading)):
        own_room = room_of_path(source.relative_to(root))
        rules = [(name, banned) for name, rooms, banned in INCLUDE_RULES if own_room in rooms]
        lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = room_of(root, source, match.group(2), match.group(1) == '"')
            for name, banned in rules:
                if target in banned:
                    failures.append(f'{source.relative_to(root)}:{number}: {line.strip()} breaks '
                                    f'"{name}" ({own_room}/ includes {target}/)')
    return failures


def clang_format_program():
    for name in (os.environ.get("CLANG_FORMAT"), "clang-format-14", "clang-format"):
        if name and shutil.which(name):
            return name
    return None


def format_batch(program, root, files):
    """The places clang-format would change in these files, or its own complaint."""
    run = subprocess.run([program, "--dry-run", "--Werror", *files], cwd=root,
                         capture_output=True, text=True, check=False)
    places = {}
    for line in run.stderr.splitlines():
        match = FORMAT_PLACE.match(line)
        if match:
            places.setdefault(match.group(1), []).append(match.group(2))
    if run.returncode != 0 and not places:
        return {}, [f"{program} failed ({run.returncode}) on {files[0]}...: {run.stderr.strip()}"]
    return places, []


def format_failures(root):
    program = clang_format_program()
    if program is None:
        return ["format: clang-format is not installed (scripts/setup.sh installs it)"]
    files = [str(p.relative_to(root)) for p in cpp_files(root, FORMATTED_ROOMS)]
    batches = [files[i:i + FORMAT_BATCH] for i in range(0, len(files), FORMAT_BATCH)]
    places, failures = {}, []
    with concurrent.futures.ThreadPoolExecutor(FORMAT_JOBS) as pool:
        for found, complaints in pool.map(lambda b: format_batch(program, root, b), batches):
            places.update(found)
            failures += complaints
    for path in sorted(places):
        lines = list(dict.fromkeys(places[path]))  # one line may hold several places
        more = len(lines) - FORMAT_PLACES_SHOWN
        for number in lines[:FORMAT_PLACES_SHOWN]:
            failures.append(f'{path}:{number}: breaks "laid out as .clang-format says" '
                            f"(clang-format -i {path})")
        if more > 0:
            failures[-1] += f", and {more} more lines in the file"
    return failures


def check(root):
    return include_failures(root) + format_failures(root)


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    failures = check(root)
    for failure in failures:
        print(failure)
    if failures:
        print(f"house rules: {len(failures)} broken", file=sys.stderr)
        return 1
    print("house rules: kept")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
