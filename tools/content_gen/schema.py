"""Reads the table schema (tables/Schema.h) and writes rows as CSV in its column order.

The generator never lists columns itself: the schema header is the one authority for
table names, column names and their order.
"""

import csv
import os
import re

_COLUMN = re.compile(r"C\(\s*(Int|Float)\s*,\s*(\w+)\s*,\s*(\w+)\s*,")
_BLOCK = re.compile(r"#define\s+QUOMB_COLUMNS_(\w+)\(C\)(.*?)(?:\n\s*\n|\Z)", re.S)


def read_schema(schema_path):
    """Returns {table: [(column, kind), ...]} in column order."""
    with open(schema_path, encoding="utf-8") as f:
        text = f.read()
    tables = {}
    for name, body in _BLOCK.findall(text):
        tables[name] = [(col, kind) for kind, col, _field in _COLUMN.findall(body)]
    if len(tables) != 27:
        raise SystemExit(f"{schema_path}: expected 27 tables, found {len(tables)}")
    return tables


def _cell(value, kind, where):
    if kind == "Int":
        if isinstance(value, bool) or not isinstance(value, int):
            raise SystemExit(f"{where}: int column holds {value!r}")
        if not -(2**31) <= value < 2**31:
            raise SystemExit(f"{where}: {value} does not fit 32 bits")
        return str(value)
    text = f"{float(value):.4f}".rstrip("0")
    return text + "0" if text.endswith(".") else text


def write_table(out_dir, table, columns, rows):
    """Writes rows (dicts keyed by column name) to out_dir/table.csv."""
    names = [c for c, _ in columns]
    path = os.path.join(out_dir, table + ".csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(names)
        for i, row in enumerate(rows):
            if sorted(row) != sorted(names):
                raise SystemExit(f"{table} row {i}: columns {sorted(row)} != {sorted(names)}")
            w.writerow(_cell(row[c], k, f"{table} row {i} column {c}") for c, k in columns)
    return path
