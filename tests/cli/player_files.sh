#!/usr/bin/env bash
# The game as a player starts it: the three player files appear after a short headless run, survive
# a second run untouched, and a damaged settings file is replaced by a valid one with a warning.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # run DIR: headless, ten frames, stderr kept in $work/stderr
    "$game" --headless --frames 10 --data-dir "$1" 2>"$work/stderr"
}

# 1. An empty data directory gets exactly the three player files, in their line format (the local
# analytics record, analytics.jsonl, is not a player file).
d="$work/fresh"
mkdir -p "$d"
run "$d" || fail "first run exited with $?"
[ "$(ls "$d" | grep -v '^analytics.jsonl$' | sort | tr '\n' ' ')" = "CharactersData.json LevelsData.json SettingsData.json " ] ||
    fail "unexpected files: $(ls -A "$d")"
[ "$(cat "$d/SettingsData.json")" = '{"Music":true,"Sound":true,"Vibration":true}' ] ||
    fail "settings: $(cat "$d/SettingsData.json")"
for f in CharactersData.json LevelsData.json SettingsData.json; do
    [ "$(tail -c 1 "$d/$f" | od -An -c | tr -d ' ')" != '\n' ] || fail "$f ends with a line feed"
done
head -n 1 "$d/LevelsData.json" | grep -qx '{"Name":"Level_1","Passed":false}' || fail "levels: $(head -n 2 "$d/LevelsData.json")"
[ "$(wc -l < "$d/LevelsData.json")" -ge 9 ] || fail "fewer than ten levels"
head -n 1 "$d/CharactersData.json" | grep -Eqx '\{"Name":"[^"]+","IsUse":true\}' || fail "heroes: $(cat "$d/CharactersData.json")"

# 2. A passed first level stays passed and the other lines stay as they were.
d="$work/progress"
mkdir -p "$d"
cp "$work/fresh/"*.json "$d/"
{ printf '{"Name":"Level_1","Passed":true}\n'; tail -n +2 "$work/fresh/LevelsData.json"; } > "$d/LevelsData.json"
before=$(cat "$d/LevelsData.json")
run "$d" || fail "second run exited with $?"
[ "$(cat "$d/LevelsData.json")" = "$before" ] || fail "levels file changed: $(cat "$d/LevelsData.json")"

# 3. A damaged settings file: the game runs, warns, and leaves a valid file.
d="$work/damaged"
mkdir -p "$d"
printf 'this is not json' > "$d/SettingsData.json"
run "$d" || fail "run with damaged settings exited with $?"
grep -q "SettingsData.json" "$work/stderr" || fail "no warning naming the file: $(cat "$work/stderr")"
grep -Eqx '\{"Music":(true|false),"Sound":(true|false),"Vibration":(true|false)\}' "$d/SettingsData.json" ||
    fail "settings not valid afterwards: $(cat "$d/SettingsData.json")"

# 4. A bad command line: one message, exit code 2.
"$game" --frames zero 2>"$work/stderr"
[ $? -eq 2 ] || fail "bad --frames did not exit with 2"
[ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "expected one message, got: $(cat "$work/stderr")"
"$game" --no-such-flag 2>/dev/null
[ $? -eq 2 ] || fail "unknown flag did not exit with 2"
printf '{"events": [{"frame": "soon", "type": "down", "x": 1, "y": 1}]}' > "$work/bad-replay.json"
"$game" --headless --frames 1 --replay "$work/bad-replay.json" 2>"$work/stderr"
[ $? -eq 2 ] || fail "a bad replay file did not exit with 2"
grep -q "bad-replay.json" "$work/stderr" || fail "the replay message does not name the file: $(cat "$work/stderr")"
echo "player files: ok"
