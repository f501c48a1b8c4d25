#!/usr/bin/env python3
"""Writes the first version of every map file under content/maps/ (Tiled JSON).

One file per map id of content/tables/map.csv, named like its scene
("Map00101.tmj"): the bounds, the ground and platform segments on layer 8, the
"Portal" group with "Spawn" and the map's portals, the monster placements from
the map's rows, the town NPCs, and the sky, background and music. The files are
the source of truth: edit them in a map editor or by hand; running this again
overwrites them (use --check to see whether they still match the generator, or
--out DIR to compare). Standard library only; the build never runs it.

Coordinates are Tiled's: pixels from the top-left corner, y growing downwards.
The game reads 100 pixels as one world unit, y upwards from the map's bottom.
"""

import argparse
import csv
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLES = os.path.join(ROOT, "content", "tables")
MAPS = os.path.join(ROOT, "content", "maps")
PX = 100  # pixels per world unit, as the game reads them
TILE = 50
# Floors and platforms lie this far apart, inside the platform teleport's reach (it
# lands 0.36 above a platform: up to 2.67 above the floor, down to 2.84 below), and
# above a jump (about 1.0) with its dash (0.3 more).
PLATFORM_STEP = 240
START_MAP = 113
REGIONS = 6


def read_map_rows():
    rows = {}
    with open(os.path.join(TABLES, "map.csv"), newline="") as f:
        reader = csv.reader(f)
        next(reader)
        for row in reader:
            if row:
                rows.setdefault(int(row[0]), []).append(int(row[1]))
    return rows


def read_monsters():
    """monster id -> (level, type)."""
    monsters = {}
    with open(os.path.join(TABLES, "monster.csv"), newline="") as f:
        for row in csv.DictReader(f):
            monsters[int(row["id"])] = (int(row["lv"]), int(row["type"]))
    return monsters


def is_event(map_id):
    return 10000 <= map_id <= 19999


def is_dungeon(map_id):
    """The daily dungeons: map 10000 + d for dungeon d of the eight kinds (0 to 799)."""
    return 10000 <= map_id < 10800


def respawns(map_id):
    """Monsters of the clear kinds' dungeons (boss 0, stone 1, exp 3, material 7) stay
    dead, so that the clear test sees them all dead; the farming kinds' and the mines'
    revive."""
    return not is_dungeon(map_id) or (map_id - 10000) // 100 not in (0, 1, 3, 7)


def region_level(map_id):
    """The required level of the region level rule."""
    r = map_id // 100 - 2
    return 10 * r + 10 if 0 <= r < 5 else 0


def field_chain(map_ids):
    """Every field and town map in walking order: 113, then each region's town and
    its field maps in id order."""
    chain = [START_MAP] if START_MAP in map_ids else []
    for region in range(1, REGIONS + 1):
        town = region * 100
        maps = sorted(m for m in map_ids if m // 100 == region and m != START_MAP)
        chain += [town] + [m for m in maps if m != town]
    return chain


class Ids:
    def __init__(self):
        self.next = 1

    def take(self):
        self.next += 1
        return self.next - 1


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def segment(ids, name, x0, x1, y):
    return {"id": ids.take(), "name": name, "type": name, "x": x0, "y": y, "width": 0,
            "height": 0, "rotation": 0, "visible": True,
            "polyline": [{"x": 0, "y": 0}, {"x": x1 - x0, "y": 0}]}


def point(ids, name, kind, x, y, props=None):
    obj = {"id": ids.take(), "name": name, "type": kind, "x": x, "y": y, "width": 0, "height": 0,
           "rotation": 0, "visible": True, "point": True}
    if props:
        obj["properties"] = props
    return obj


def layer(lid, name, objects, props=None):
    group = {"id": lid, "name": name, "type": "objectgroup", "draworder": "index", "opacity": 1,
             "visible": True, "x": 0, "y": 0, "objects": objects}
    if props:
        group["properties"] = props
    return group


def portal_links(chain):
    """map id -> list of (portal id, target map, target portal, level, flip, side).
    Portal 1 is the left exit, back along the chain; portal 2 the right one, onwards.
    A traveller arrives beside the portal of the way back, inside the map."""
    links = {m: [] for m in chain}
    for a, b in zip(chain, chain[1:]):
        level = region_level(b) if b // 100 != a // 100 else 0
        links[a].append((2, b, 1, level, False, "right"))
        links[b].append((1, a, 2, 0, True, "left"))
    return links


def monster_places(map_id, monsters, table, width):
    """Where the map's monsters stand, spread over the ground between the exits:
    a boss once, mine rocks four times, any other monster three times."""
    monsters = [m for m in monsters if m]
    kinds = []
    for m in monsters:
        boss = table.get(m, (1, 0))[1] != 0
        kinds += [m] * (1 if boss else 4 if map_id in (11001, 11002, 11003) else 3)
    order = [kinds[i] for i in sorted(range(len(kinds)), key=lambda i: (i % 3, i))]
    margin = min(600, width * 0.3)
    left, right = margin, width - margin
    return [(m, round(left + (right - left) * (i + 0.5) / len(order)))
            for i, m in enumerate(order)]


def music_region(map_id, monsters, table):
    if not is_event(map_id):
        return max(1, min(REGIONS, map_id // 100))
    level = max([table.get(m, (1, 0))[0] for m in monsters if m] or [1])
    return max(1, min(REGIONS, (level - 1) // 10 + 1))


def build_map(map_id, monsters, table, links):
    ids = Ids()
    event = is_event(map_id)
    town = not event and map_id % 100 == 0
    # The start meadow is one screen wide, so that its exit is in view from the start.
    width = 1000 if map_id == START_MAP else 2000 if event else 2400 if town else 3000
    height = 1200
    ground = height - 100
    region = music_region(map_id, monsters, table)
    look = "dungeon" if event else str(region)

    bounds = [{"id": ids.take(), "name": "mapsize", "type": "Bounds", "x": 0, "y": 0,
               "width": width, "height": height, "rotation": 0, "visible": True}]
    floor = [segment(ids, "Ground", 0, width, ground)]
    if not event and not town and map_id != START_MAP:
        # Two platforms over the ground and a third over the first: every part of each
        # has the surface under it within the teleport's reach.
        floor.append(segment(ids, "Platform", 700, 1500, ground - PLATFORM_STEP))
        floor.append(segment(ids, "Platform", 900, 1300, ground - 2 * PLATFORM_STEP))
        floor.append(segment(ids, "Platform", 1800, 2400, ground - PLATFORM_STEP))
    portals = [point(ids, "Spawn", "Spawn", 300, ground - 50)]
    for pid, target, target_portal, level, flip, side in links.get(map_id, []):
        x = 150 if side == "left" else width - 150
        portals.append(point(ids, "Portal_%d" % pid, "Portal", x, ground - 60, [
            prop("id", "int", pid), prop("targetMap", "int", target),
            prop("targetPortal", "int", target_portal), prop("level", "int", level),
            prop("flip", "bool", flip)]))
    revive = [] if respawns(map_id) else [prop("respawn", "bool", False)]
    mobs = [point(ids, "Monster_%d" % m, "Monster", x, ground - 50,
                  [prop("monster", "int", m)] + revive)
            for m, x in monster_places(map_id, monsters, table, width)]
    npcs = []
    if town:
        for i, name in enumerate(("Potion", "Craft", "Teleport")):
            npcs.append(point(ids, name, "NPC", 800 + 400 * i, ground - 60,
                              [prop("talk", "string", "Talk/talk_" + name)]))

    layers = [layer(1, "Bounds", bounds),
              layer(2, "Ground", floor, [prop("layer", "int", 8)]),
              layer(3, "Portal", portals),
              layer(4, "Monsters", mobs),
              layer(5, "NPCs", npcs)]
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": width // TILE, "height": height // TILE, "tilewidth": TILE, "tileheight": TILE,
        "nextlayerid": len(layers) + 1, "nextobjectid": ids.next,
        "properties": [prop("mapId", "int", map_id),
                       prop("music", "string", "BGM/region_%d" % region),
                       prop("sky", "string", "Background/sky_" + look),
                       prop("background", "string", "Background/bg_" + look),
                       prop("pixelsPerUnit", "int", PX)]
                      + ([prop("dungeon", "bool", True)] if is_dungeon(map_id) else []),
        "layers": layers, "tilesets": [],
    }


def render(doc):
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a file differs")
    parser.add_argument("--out", default=MAPS, help="folder to write to")
    args = parser.parse_args()
    rows = read_map_rows()
    table = read_monsters()
    chain = field_chain([m for m in rows if not is_event(m)])
    links = portal_links(chain)
    os.makedirs(args.out, exist_ok=True)
    differ = []
    for map_id in sorted(rows):
        text = render(build_map(map_id, rows[map_id], table, links))
        path = os.path.join(args.out, "Map%05d.tmj" % map_id)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if args.check:
            if current != text:
                differ.append(path)
            continue
        if current != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if differ:
        sys.exit("differ from the generator: " + ", ".join(differ))
    print("%d map files in %s" % (len(rows), args.out))


if __name__ == "__main__":
    main()
