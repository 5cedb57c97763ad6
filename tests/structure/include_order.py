#!/usr/bin/env python3
"""Fails when a source includes a header of a folder above its own.

The folders of src/platform and of src/game are layers, bottom first, as docs/engine.md lists them
on its "platform layers:" and "game layers:" lines. A file may include its own folder's headers and
those of folders below it; a sub-folder (render/gl) belongs to its top folder unless listed itself.
The game may include any platform header; the platform never includes the game.

Includes listed in tests/structure/known_upward_includes.txt ("FILE includes HEADER  # why", one a
line) are older ones still to be undone: they pass, a listed one without its reason fails, and a
listed one that no longer exists fails, so the list only shrinks.

Folders that include each other, directly or round a longer circle, are reported as well. With the
layers a circle can only run through a listed upward include, so every circle printed is one the
list explains; the counts show how far the tree is from none.

Usage: include_order.py REPO_ROOT
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"((platform|game)/[^"]+)"')


def read_layers(doc):
    layers = {}
    for line in open(doc, encoding="utf-8"):
        m = re.match(r"^\s*(platform|game) layers:\s*(.+)$", line.strip().strip("`"))
        if m:
            names = m.group(2).replace("`", "").replace("<", " ").split()
            layers[m.group(1)] = {name: rank for rank, name in enumerate(names)}
    for side in ("platform", "game"):
        if side not in layers:
            sys.exit(f"{doc}: no '{side} layers:' line")
    return layers


def folder_of(side, path_in_side, layers):
    """The listed folder a file belongs to: its deepest listed parent folder."""
    parts = path_in_side.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        name = "/".join(parts[:n])
        if name in layers[side]:
            return name
    return None


def circles_of(graph):
    """The strongly connected groups of the folder graph (Tarjan), each sorted."""
    index, low, stack, on, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            groups.append(sorted(group))

    nodes = set(graph) | {w for ws in graph.values() for w in ws}
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return groups


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    layers = read_layers(os.path.join(root, "docs", "engine.md"))
    known_file = os.path.join(root, "tests", "structure", "known_upward_includes.txt")
    known = set()
    problems_known = []
    if os.path.exists(known_file):
        for line in open(known_file, encoding="utf-8"):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, _, why = line.partition(" # ")
            if not why.strip():
                problems_known.append(f"{line}: give the reason after ' # '")
            known.add(key.strip())
    seen = set()
    problems = list(problems_known)
    edges = {side: {} for side in ("platform", "game")}
    for side in ("platform", "game"):
        base = os.path.join(root, "src", side)
        for directory, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, name)
                rel = os.path.relpath(path, base).replace(os.sep, "/")
                own = folder_of(side, rel, layers)
                if own is None:
                    problems.append(f"src/{side}/{rel}: folder not listed in docs/engine.md's {side} layers")
                    continue
                for number, line in enumerate(open(path, encoding="utf-8"), 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target_side = m.group(2)
                    target = m.group(1)[len(target_side) + 1:]
                    where = f"src/{side}/{rel}:{number}: includes {m.group(1)}"
                    if side == "platform" and target_side == "game":
                        problems.append(f"{where}: the platform never includes the game")
                        continue
                    if target_side != side:
                        continue
                    other = folder_of(side, target, layers)
                    if other is not None and other != own:
                        edges[side].setdefault(own, set()).add(other)
                    if other is None:
                        problems.append(f"{where}: folder not listed in docs/engine.md's {side} layers")
                    elif layers[side][other] > layers[side][own]:
                        key = f"src/{side}/{rel} includes {m.group(1)}"
                        if key in known:
                            seen.add(key)
                        else:
                            problems.append(f"{where}: {other} is above {own}")
    for gone in sorted(known - seen):
        problems.append(f"{gone}: no longer crosses upward; take it off {os.path.relpath(known_file, root)}")
    for p in problems:
        print(p)
    for side in ("platform", "game"):
        graph = edges[side]
        pairs = sorted((a, b) for a in graph for b in graph[a] if a < b and a in graph.get(b, set()))
        circles = [c for c in circles_of(graph) if len(c) > 1]
        for a, b in pairs:
            print(f"{side}: {a} and {b} include each other")
        for c in circles:
            print(f"{side}: folder circle through {', '.join(c)}")
        print(f"{side}: {len(pairs)} folder pair(s) including each other, {len(circles)} folder circle(s)")
    print(f"{len(problems)} problem(s); {len(seen)} older upward include(s) still listed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
