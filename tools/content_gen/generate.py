#!/usr/bin/env python3
"""Writes content/tables/*.csv from the parameters in params.py.

Usage: tools/content_gen/generate.py [--out DIR] [--check]

The CSVs are the source of truth and are committed; the build never runs this script.
Run it after changing a parameter, review the CSV diff, and commit both. --check
writes nothing and fails when a CSV differs from what the parameters give (for
finding hand edits that the parameters would undo).
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import argparse
import filecmp
import os
import tempfile

import commerce
import growth
import items
import progression
import schema
import world

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

TABLES = {
    "etc": items.etc_rows, "upgrade": growth.upgrade_rows, "monster": world.monster_rows,
    "equipment": items.equipment_rows, "consume": items.consume_rows,
    "costume": growth.costume_rows, "drop": world.drop_rows, "daily": progression.daily_rows,
    "enchant": growth.enchant_rows, "pet": growth.pet_rows, "exp": world.exp_rows,
    "quest": progression.quest_rows, "shop": commerce.shop_rows,
    "skillenchant": growth.skillenchant_rows, "achievement": progression.achievement_rows,
    "playtime": progression.playtime_rows, "transcendence": growth.transcendence_rows,
    "package": commerce.package_rows, "craft": commerce.craft_rows, "skill": growth.skill_rows,
    "extract": growth.extract_rows, "storymain": progression.storymain_rows,
    "slot": growth.slot_rows, "eventDrop": commerce.event_drop_rows,
    "eventItem": commerce.event_item_rows, "map": world.map_rows, "guide": progression.guide_rows,
}


def write_all(out_dir, verbose=True):
    os.makedirs(out_dir, exist_ok=True)
    columns = schema.read_schema(os.path.join(ROOT, "tables", "Schema.h"))
    missing = set(columns) ^ set(TABLES)
    if missing:
        raise SystemExit(f"tables not matching the schema: {sorted(missing)}")
    for table, make_rows in TABLES.items():
        rows = make_rows()
        schema.write_table(out_dir, table, columns[table], rows)
        if verbose:
            print(f"{table}: {len(rows)} rows")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "tables"),
                        help="folder to write the tables to (default: content/tables)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a table in --out differs from the "
                             "generator's output")
    args = parser.parse_args()
    if not args.check:
        write_all(args.out)
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        write_all(tmp, verbose=False)
        differ = [t for t in TABLES
                  if not filecmp.cmp(os.path.join(tmp, t + ".csv"),
                                     os.path.join(args.out, t + ".csv"), shallow=False)]
    for t in differ:
        print(f"{t}.csv differs from the generator's output", file=sys.stderr)
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
