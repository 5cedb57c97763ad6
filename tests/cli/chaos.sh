#!/usr/bin/env bash
# --chaos as a maintainer uses it: a broken rule of play stops the run with one line naming the rule,
# the seed and the frame, and writes a replay that --replay plays back to the same failure.
# The failure is made on purpose with a copy of the game's assets whose first level gives less
# than no ink, so this test holds whatever the game's own faults are.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# 1. --chaos is a headless run of its own.
"$game" --chaos 5 >/dev/null 2>"$work/stderr"
[ $? -eq 2 ] || fail "--chaos without --headless did not exit with 2"
grep -q -- "--chaos needs --headless" "$work/stderr" || fail "message: $(cat "$work/stderr")"

# 2. A broken rule: one line, exit 1, a replay file that breaks the same rule at the same frame.
cp -r assets "$work/assets"
sed -i 's/"_ink": 10}/"_ink": -1}/' "$work/assets/resources/Levels/Level_1.json"
grep -q '"_ink": -1' "$work/assets/resources/Levels/Level_1.json" || fail "the faulty level was not made"
mkdir -p "$work/run"
(cd "$work/run" && INKSTRIDE_ASSETS="$work/assets" "$game" --headless --chaos 3 --level Level_1 --frames 600 \
    >"$work/stdout" 2>"$work/stderr")
status=$?
[ $status -eq 1 ] || fail "a broken rule exited with $status: $(cat "$work/stdout" "$work/stderr")"
[ "$(grep -c '^chaos: ' "$work/stdout")" -eq 1 ] || fail "expected one chaos line: $(cat "$work/stdout")"
line=$(grep '^chaos: ' "$work/stdout")
echo "$line" | grep -q '^chaos: seed 3, level Level_1: invariant ink-within-level broken at frame [0-9]*: .*; its replay ([0-9]* gestures) breaks it at frame [0-9]*: inkstride --headless --replay chaos-Level_1-3.json$' ||
    fail "the line: $line"
frame=$(echo "$line" | sed 's/.*breaks it at frame \([0-9]*\):.*/\1/')
[ -f "$work/run/chaos-Level_1-3.json" ] || fail "no replay file written"
grep -q '"invariants":"hold"' "$work/run/chaos-Level_1-3.json" || fail "the replay does not expect the rules to hold"

mkdir -p "$work/data"
INKSTRIDE_ASSETS="$work/assets" "$game" --headless --data-dir "$work/data" \
    --replay "$work/run/chaos-Level_1-3.json" >"$work/replay.out" 2>"$work/replay.err"
status=$?
[ $status -eq 1 ] || fail "the replay exited with $status: $(cat "$work/replay.err")"
grep -q "invariant ink-within-level broken at frame $frame:" "$work/replay.err" ||
    fail "the replay broke something else: $(cat "$work/replay.err")"
grep -q '^summary: level Level_1, ' "$work/replay.out" || fail "no summary: $(cat "$work/replay.out")"

echo "chaos: ok"
