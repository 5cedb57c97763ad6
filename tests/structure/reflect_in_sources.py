#!/usr/bin/env python3
"""Fails when a header under src/ defines the body of a Reflect() or ReflectRecord().

The body instantiates the loader and copier of every field it lists, so in a header it is compiled
again in every file that includes the header; it belongs in the class's source file, next to its
INK_REGISTER. Generic bases (INK_TEMPLATE_OBJECT) are the exception: each argument is a class of
its own and the header is the only place that sees them all."""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
body = re.compile(r"^\s*static void (Reflect|ReflectRecord)\([^)]*\)\s*(const\s*)?\{", re.M)
faults = []
for header in sorted((root / "src").rglob("*.h")):
    text = header.read_text()
    if "INK_TEMPLATE_OBJECT(" in text:
        continue
    for m in body.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        faults.append(f"{header.relative_to(root)}:{line}: {m.group(1)}() has its body in the header; "
                      "declare it there and define it in the class's .cpp")
for f in faults:
    print(f)
sys.exit(1 if faults else 0)
