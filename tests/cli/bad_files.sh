#!/usr/bin/env bash
# The game as it meets bad files: a refused level ends an unwatched run with a failure after its
# message, failed saves make the exit status say so, a FIFO in place of a player file is skipped,
# leftovers of killed saves are removed, and a read-only player file stays read-only.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A copy of the game's assets whose first level holds a number too big for a double.
assets="$work/assets"
cp -r assets "$assets"
sed -i '0,/"position": \[/s//"position": [1e400, /' "$assets/scenes/Level_1.json"
grep -q 1e400 "$assets/scenes/Level_1.json" || fail "could not damage the level scene"

# 1. Headless and autoplayed: the message names the scene, then the run exits 1.
for mode in "--frames 300" "--autoplay"; do
    d="$work/refused-${mode// /}"
    mkdir -p "$d"
    # shellcheck disable=SC2086
    INKSTRIDE_ASSETS="$assets" timeout 60 "$game" --headless $mode --level Level_1 --data-dir "$d" 2>"$work/stderr" >/dev/null
    status=$?
    [ $status -eq 1 ] || fail "a refused level with $mode exited with $status: $(cat "$work/stderr")"
    grep -q "Level_1.json.*out of range" "$work/stderr" || fail "no message naming the scene: $(cat "$work/stderr")"
    grep -q "the run ends" "$work/stderr" || fail "no word that the run ends: $(cat "$work/stderr")"
done

# 2. Saves that all fail (the data directory's parent is a file): exit 1, each failure named.
touch "$work/not-a-directory"
timeout 60 "$game" --headless --frames 10 --data-dir "$work/not-a-directory/data" 2>"$work/stderr"
status=$?
[ $status -eq 1 ] || fail "failed saves exited with $status"
grep -q "LevelsData.json' not saved" "$work/stderr" || fail "no message naming the file: $(cat "$work/stderr")"
grep -q "saves of the player's files failed" "$work/stderr" || fail "no closing word on the saves: $(cat "$work/stderr")"

# 3. A FIFO as the levels file does not hang the game (nothing writes to it), and a start-up
# removes temporaries of killed saves (a pid no process has) but nothing else.
d="$work/odd"
mkdir -p "$d"
mkfifo "$d/LevelsData.json"
sleep 0 & dead=$!
wait $dead
touch "$d/SettingsData.json.tmp.$dead.0" "$d/notes.tmp.txt" "$d/LevelsData.json.tmp.12.x"
timeout 30 "$game" --headless --frames 10 --data-dir "$d" 2>"$work/stderr"
status=$?
[ $status -ne 124 ] || fail "the game hung on a FIFO"
[ ! -e "$d/SettingsData.json.tmp.$dead.0" ] || fail "a temporary of a killed save is still there"
[ -e "$d/notes.tmp.txt" ] && [ -e "$d/LevelsData.json.tmp.12.x" ] || fail "removed a file that is not ours: $(ls "$d")"
grep -q "LevelsData.json' cannot be read" "$work/stderr" || fail "no warning about the FIFO: $(cat "$work/stderr")"

# 4. A read-only settings file is saved and keeps its mode.
d="$work/readonly"
mkdir -p "$d"
printf '{"Music":false,"Sound":true,"Vibration":true}' > "$d/SettingsData.json"
chmod 444 "$d/SettingsData.json"
timeout 60 "$game" --headless --frames 10 --data-dir "$d" 2>"$work/stderr" || fail "run exited with $?"
[ "$(stat -c %a "$d/SettingsData.json")" = 444 ] || fail "mode is now $(stat -c %a "$d/SettingsData.json")"
grep -q '"Music":false' "$d/SettingsData.json" || fail "settings lost: $(cat "$d/SettingsData.json")"

# 5. A levels file with a line feed after its last record gives no warning.
d="$work/newline"
mkdir -p "$d"
timeout 60 "$game" --headless --frames 10 --data-dir "$d" 2>/dev/null || fail "first run exited with $?"
printf '\n' >> "$d/LevelsData.json"
timeout 60 "$game" --headless --frames 10 --data-dir "$d" 2>"$work/stderr" || fail "second run exited with $?"
! grep -q "LevelsData.json" "$work/stderr" || fail "a final line feed was warned about: $(cat "$work/stderr")"
echo "bad files: ok"
