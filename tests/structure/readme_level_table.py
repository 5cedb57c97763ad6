"""The README shows the same level table as docs/levels.md, where the levels are described and
kept: a level added or retuned there and not in the README (or the other way round) fails here.

Usage: readme_level_table.py REPO_ROOT
"""
import os
import sys


HEADER = "| Level | Ink | Enemies | What it introduces | Look |"


def level_table(path):
    """The rows of the table under HEADER, up to the first line that is not a table row."""
    lines = [line.rstrip() for line in open(path, encoding="utf-8")]
    if HEADER not in lines:
        sys.exit(f"{path}: no level table (a line '{HEADER}')")
    rows = []
    for line in lines[lines.index(HEADER) + 2:]:
        if not line.startswith("|"):
            break
        rows.append(line)
    return rows


root = sys.argv[1] if len(sys.argv) > 1 else "."
readme = level_table(os.path.join(root, "README.md"))
docs = level_table(os.path.join(root, "docs", "levels.md"))
if readme != docs:
    for number, (a, b) in enumerate(zip(readme, docs), 1):
        if a != b:
            print(f"row {number} differs:\n  README.md:      {a}\n  docs/levels.md: {b}")
    if len(readme) != len(docs):
        print(f"README.md has {len(readme)} level rows, docs/levels.md {len(docs)}")
    sys.exit(1)
print(f"README.md and docs/levels.md show the same {len(docs)} levels")
