#!/usr/bin/env bash
# One replay of tests/replays as CTest runs it: headless, in the level the file names (else a new
# player's first level), with a player data directory of its own; the replay's expectation decides
# the exit code.
set -u
game="$1"
replay="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data-dir "$data" --replay "$replay"
