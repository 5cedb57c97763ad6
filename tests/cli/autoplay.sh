#!/usr/bin/env bash
# --level and --autoplay as a player or a script uses them: an unknown level is refused with one
# message, the bot presses Play and draws, the run ends with a summary, and starting in a level
# leaves the progress files as they were.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# 1. An unknown level: exit 2, one message naming the flag and the name, no player file written.
mkdir -p "$work/unknown"
"$game" --headless --frames 5 --data-dir "$work/unknown" --level Level_99 >/dev/null 2>"$work/stderr"
[ $? -eq 2 ] || fail "an unknown level did not exit with 2"
[ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "expected one message, got: $(cat "$work/stderr")"
grep -q -- "--level .*'Level_99'" "$work/stderr" || fail "the message does not name the level: $(cat "$work/stderr")"
[ -z "$(ls "$work/unknown" | grep -v '^analytics.jsonl$')" ] || fail "files written: $(ls "$work/unknown")"

# 2. The bot plays Level_3 of a player who has passed only the first level.
d="$work/player"
mkdir -p "$d"
"$game" --headless --frames 2 --data-dir "$d" >/dev/null 2>&1 || fail "the first run failed"
{ printf '{"Name":"Level_1","Passed":true}\n'; tail -n +2 "$d/LevelsData.json"; } > "$d/LevelsData.new"
mv "$d/LevelsData.new" "$d/LevelsData.json"
before=$(cat "$d/LevelsData.json")
"$game" --headless --autoplay --frames 900 --data-dir "$d" --level Level_3 >"$work/stdout" 2>"$work/stderr"
status=$?
[ $status -eq 0 ] || fail "autoplay exited with $status: $(cat "$work/stderr")"
grep -q '^autoplay: frame [0-9]*: pressing Play' "$work/stdout" || fail "Play was never pressed: $(cat "$work/stdout")"
grep -q '^autoplay: attempt 1: frame [0-9]*: drew [1-9][0-9]* of ' "$work/stdout" || fail "no path was drawn: $(cat "$work/stdout")"
[ "$(grep -c '^summary: ' "$work/stdout")" -eq 1 ] || fail "expected one summary line: $(cat "$work/stdout")"
grep -q '^summary: level Level_3, outcome [a-z]*, frames 900, hero (' "$work/stdout" ||
    fail "summary: $(grep '^summary' "$work/stdout")"
# Level_3's hero is spawned at (0, 0, -10): the bot's paths must have taken it somewhere.
! grep -q '^summary: .*hero (0.00, 0.00, -10.00)' "$work/stdout" || fail "the hero never ran: $(cat "$work/stdout")"
if ! grep -q '^summary: .*outcome win' "$work/stdout"; then
    [ "$(cat "$d/LevelsData.json")" = "$before" ] || fail "the levels file changed: $(cat "$d/LevelsData.json")"
fi

# 3. --write-replay: the bot's run of Level_2 at the phone's shape, written as a replay, plays back
# to the same end in fresh player files (the file names the level, the screen and the outcome).
"$game" --headless --autoplay --data-dir "$work/rec" --level Level_2 --width 720 --height 1280 \
    --write-replay "$work/bot.json" >"$work/stdout" 2>"$work/stderr" || fail "recorded autoplay failed: $(cat "$work/stderr")"
grep -q '"level":"Level_2"' "$work/bot.json" && grep -q '"screen":\[720,1280\]' "$work/bot.json" ||
    fail "the replay does not name its level and screen: $(head -c 300 "$work/bot.json")"
recorded=$(grep '^summary: ' "$work/stdout")
"$game" --headless --data-dir "$work/play" --replay "$work/bot.json" >"$work/stdout" 2>"$work/stderr" ||
    fail "the written replay did not hold: $(cat "$work/stderr")"
[ "$(grep '^summary: ' "$work/stdout")" = "$recorded" ] ||
    fail "played back: $(grep '^summary: ' "$work/stdout"), recorded: $recorded"
# 4. --world-strokes: a replay rewritten with its stroke over the level as world points (the taps on
# Play stay screen positions) draws the same path and ends the same way.
"$game" --headless --data-dir "$work/screen" --level Level_1 --replay tests/replays/circle_to_enemy.json \
    --write-replay "$work/world.json" --world-strokes >"$work/stdout" 2>"$work/stderr" ||
    fail "rewriting with --world-strokes failed: $(cat "$work/stderr")"
recorded=$(grep '^summary: ' "$work/stdout")
taps=$(grep -c '"type":"[a-z]*","x":' "$work/world.json")
strokes=$(grep -c '"type":"[a-z]*","world":\[' "$work/world.json")
[ "$taps" -eq 2 ] && [ "$strokes" -eq $(($(grep -c '"frame"' tests/replays/circle_to_enemy.json) - 2)) ] ||
    fail "expected the Play tap on the screen and the stroke in the world: $(head -c 400 "$work/world.json")"
"$game" --headless --data-dir "$work/world" --level Level_1 --replay "$work/world.json" >"$work/stdout" \
    2>"$work/stderr" || fail "the world-point replay did not hold: $(cat "$work/stderr")"
[ "$(grep '^summary: ' "$work/stdout")" = "$recorded" ] ||
    fail "world points: $(grep '^summary: ' "$work/stdout"), screen positions: $recorded"
touch "$work/a-file"
"$game" --headless --frames 3 --data-dir "$work/bad" --write-replay "$work/a-file/r.json" >/dev/null 2>"$work/stderr"
[ $? -eq 1 ] || fail "an unwritable --write-replay did not fail the run"
grep -q "a-file/r.json" "$work/stderr" || fail "no message naming the file: $(cat "$work/stderr")"
echo "autoplay: ok"
