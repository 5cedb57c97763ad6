#!/usr/bin/env bash
# Runs every content generator in tools/ on a copy of the repository's assets and fails when the
# result differs from the committed files: a generated file edited by hand, or a generator changed
# without its output committed. Each generator writes where it always does, relative to its own
# folder, so the copy keeps the tools/ and assets/ side by side.
#
# Usage: generated_assets.sh REPO_ROOT
set -euo pipefail
root=$(cd "${1:-.}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/inkstride-generated.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$root/tools" "$root/assets" "$work/"
status=0
for generator in "$work"/tools/*.py; do
    name=$(basename "$generator")
    if ! (cd "$work" && python3 "tools/$name" > "$work/$name.log" 2>&1); then
        echo "tools/$name failed:"
        cat "$work/$name.log"
        status=1
    fi
done
if ! diff -r -q "$root/assets" "$work/assets" > "$work/differences"; then
    echo "the generators' output differs from the committed assets (run them and commit, or change"
    echo "the generator instead of its output):"
    sed "s#$work/##g; s#$root/##g" "$work/differences"
    status=1
fi
[ "$status" -eq 0 ] && echo "every generator in tools/ reproduces the committed assets"
exit "$status"
