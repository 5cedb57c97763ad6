#!/usr/bin/env bash
# Runs every content generator in tools/ on a copy of the repository's assets and fails when the
# result differs from the committed files: a generated file edited by hand, or a generator changed
# without its output committed. Each generator writes where it always does, relative to its own
# folder, so the copy keeps the tools/ and assets/ side by side.
#
# Every file a generator writes must say so: a JSON file by its top-level "generator" key, a WAV
# file by the "ISFT" entry of its "LIST"/"INFO" chunk, a PNG file by its "Software" text chunk,
# naming "tools/<generator>.py". A file that
# names a generator which did not write it fails too, so the claims stay true.
#
# Usage: generated_assets.sh REPO_ROOT
set -euo pipefail
root=$(cd "${1:-.}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/inkstride-generated.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$root/tools" "$root/assets" "$work/"
status=0
: > "$work/written"
for generator in "$work"/tools/*.py; do
    name=$(basename "$generator")
    touch "$work/before-$name"
    sleep 0.01
    if ! (cd "$work" && python3 "tools/$name" > "$work/$name.log" 2>&1); then
        echo "tools/$name failed:"
        cat "$work/$name.log"
        status=1
    fi
    (cd "$work" && find assets -type f -newer "before-$name" | sed "s#^#tools/$name #") >> "$work/written"
done
if ! python3 - "$work" <<'CHECK'; then
import json, os, struct, sys

work = sys.argv[1]
written = {}
for line in open(os.path.join(work, "written"), encoding="utf-8"):
    tool, path = line.rstrip("\n").split(" ", 1)
    written.setdefault(path, set()).add(tool)


def wav_owner(path):
    data = open(path, "rb").read()
    at = 12
    while at + 8 <= len(data):
        kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        body = data[at + 8:at + 8 + size]
        if kind == b"LIST" and body[:4] == b"INFO":
            inner = 4
            while inner + 8 <= len(body):
                sub, length = body[inner:inner + 4], struct.unpack("<I", body[inner + 4:inner + 8])[0]
                if sub == b"ISFT":
                    return body[inner + 8:inner + 8 + length].rstrip(b"\0").decode("ascii", "replace")
                inner += 8 + length + (length & 1)
        at += 8 + size + (size & 1)
    return None


def png_owner(path):
    data = open(path, "rb").read()
    at = 8
    while at + 8 <= len(data):
        size, kind = struct.unpack(">I", data[at:at + 4])[0], data[at + 4:at + 8]
        body = data[at + 8:at + 8 + size]
        if kind == b"tEXt" and body.startswith(b"Software\0"):
            return body[len(b"Software\0"):].decode("latin-1")
        at += 12 + size
    return None


def owner(path):
    if path.endswith(".wav"):
        return wav_owner(path)
    if path.endswith(".png"):
        return png_owner(path)
    if path.endswith(".json"):
        try:
            doc = json.load(open(path, encoding="utf-8"))
        except ValueError:
            return None
        return doc.get("generator") if isinstance(doc, dict) else None
    return None


bad = 0
for path, tools in sorted(written.items()):
    named = owner(os.path.join(work, path))
    if len(tools) > 1:
        print(f"{path}: written by {', '.join(sorted(tools))}; give it one owner")
        bad += 1
    elif named not in tools:
        print(f"{path}: written by {min(tools)} but names {named!r} as its generator")
        bad += 1
for directory, _, files in os.walk(os.path.join(work, "assets")):
    for name in sorted(files):
        path = os.path.relpath(os.path.join(directory, name), work)
        named = owner(os.path.join(work, path))
        if named is not None and path not in written:
            print(f"{path}: names {named} as its generator, which did not write it")
            bad += 1
sys.exit(1 if bad else 0)
CHECK
    status=1
fi
if ! diff -r -q "$root/assets" "$work/assets" > "$work/differences"; then
    echo "the generators' output differs from the committed assets (run them and commit, or change"
    echo "the generator instead of its output):"
    sed "s#$work/##g; s#$root/##g" "$work/differences"
    status=1
fi
[ "$status" -eq 0 ] && echo "every generator in tools/ reproduces the committed assets"
exit "$status"
