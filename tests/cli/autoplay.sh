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
grep -q '^autoplay: attempt 1: drew [1-9][0-9]* of ' "$work/stdout" || fail "no path was drawn: $(cat "$work/stdout")"
[ "$(grep -c '^summary: ' "$work/stdout")" -eq 1 ] || fail "expected one summary line: $(cat "$work/stdout")"
grep -q '^summary: level Level_3, outcome [a-z]*, frames 900, hero (' "$work/stdout" ||
    fail "summary: $(grep '^summary' "$work/stdout")"
# Level_3's hero is spawned at (0, 0, -10): the bot's paths must have taken it somewhere.
! grep -q '^summary: .*hero (0.00, 0.00, -10.00)' "$work/stdout" || fail "the hero never ran: $(cat "$work/stdout")"
if ! grep -q '^summary: .*outcome win' "$work/stdout"; then
    [ "$(cat "$d/LevelsData.json")" = "$before" ] || fail "the levels file changed: $(cat "$d/LevelsData.json")"
fi

# 3. The bot's play recorded with --record-input is a replay of small screen moves that, played back
# in fresh player files, ends as the bot's run did.
"$game" --headless --autoplay --data-dir "$work/recorded" --level Level_2 --record-input "$work/bot.json" \
    >"$work/stdout" 2>"$work/stderr" || fail "the recorded run failed: $(cat "$work/stderr")"
ran=$(grep '^summary: ' "$work/stdout")
grep -q '"type":"move","x":' "$work/bot.json" || fail "no screen moves recorded: $(head -c 300 "$work/bot.json")"
! grep -q '"world"' "$work/bot.json" || fail "a recorded move is not a screen position"
"$game" --headless --data-dir "$work/played" --replay "$work/bot.json" >"$work/stdout" 2>"$work/stderr" ||
    fail "the recording played back does not end as the run did: $(cat "$work/stderr")"
[ "$(grep '^summary: ' "$work/stdout")" = "$ran" ] || fail "played back: $(grep '^summary' "$work/stdout"), recorded: $ran"
echo "autoplay: ok"
