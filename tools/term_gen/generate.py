#!/usr/bin/env python3
"""Keeps content/terms.csv complete for the content rows.

The term table holds hand-written rows (fixed terms, messages, log lines, tips) and
rows that follow from the content tables (item names and descriptions, maps,
monsters, skills). This tool keeps every hand-written row as it is, keeps the text
of every derived row that is still needed (so a polished name survives), writes
the missing derived rows from names.py and drops derived rows whose content row
is gone. Standard library only; the build never runs it.

    tools/term_gen/generate.py          # rewrite content/terms.csv
    tools/term_gen/generate.py --check  # fail when the file is not up to date
"""

import argparse
import csv
import io
import os
import re
import sys

import derived

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLES = os.path.join(ROOT, "content", "tables")
TERMS = os.path.join(ROOT, "content", "terms.csv")
HEADER = ["key", "English", "Korean"]
DERIVED_KEY = re.compile(
    r"^(Item/item_\d+_(Name|Desc)|Map/map_\d{5}|Monster/monster_\d{5}|Skill/skill_\d{4})$")


def first_column(table):
    ids = []
    with open(os.path.join(TABLES, table + ".csv"), newline="", encoding="utf-8") as f:
        rows = csv.reader(f)
        next(rows)
        for row in rows:
            if row and int(row[0]) not in ids:
                ids.append(int(row[0]))
    return ids


def content_ids():
    return {t: first_column(t) for t in ("equipment", "consume", "etc", "map", "monster", "skill")}


def read_terms():
    if not os.path.exists(TERMS):
        return []
    with open(TERMS, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != HEADER:
        sys.exit("%s: the header must be %s" % (TERMS, ",".join(HEADER)))
    return [tuple(r) for r in rows[1:] if r]


def merged(existing, content):
    hand = [r for r in existing if not DERIVED_KEY.match(r[0])]
    kept = {r[0]: r for r in existing if DERIVED_KEY.match(r[0]) and r[1] and r[2]}
    rows = [kept.get(key, (key, en, ko)) for key, en, ko in derived.derived_rows(content)]
    return hand + rows


def render(rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(HEADER)
    writer.writerows(rows)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when the file is out of date")
    args = parser.parse_args()
    text = render(merged(read_terms(), content_ids()))
    current = open(TERMS, encoding="utf-8").read() if os.path.exists(TERMS) else ""
    if args.check:
        if text != current:
            sys.exit("content/terms.csv is not up to date: run tools/term_gen/generate.py")
        return
    if text != current:
        with open(TERMS, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    print("content/terms.csv: %d rows" % (text.count("\n") - 1))


if __name__ == "__main__":
    main()
