#!/usr/bin/env bash
# One replay of tests/replays as CTest runs it: headless, in its level, with a player data
# directory of its own; the replay's expectation decides the exit code.
set -u
game="$1"
replay="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A replay plays in the level its expectation names, the first level otherwise.
level=$(grep -o '"level": *"[A-Za-z0-9_]*"' "$replay" | tail -n 1 | sed -E 's/.*"([A-Za-z0-9_]+)"$/\1/')
"$game" --headless --data-dir "$data" --level "${level:-Level_1}" --replay "$replay"
