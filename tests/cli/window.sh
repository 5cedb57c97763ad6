#!/usr/bin/env bash
# The game's picture from the command line: an offscreen run writes a PNG of its last frame at the
# window's size, a machine without a display plays headless after one line saying so, and flags
# about the window are checked like every other flag.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# 1. Offscreen with --screenshot: a PNG of the requested size.
SDL_VIDEODRIVER=offscreen "$game" --frames 3 --width 320 --height 200 --screenshot "$work/shot.png" \
    --data-dir "$work/d1" 2>"$work/stderr" || fail "offscreen run exited with $?: $(cat "$work/stderr")"
[ -s "$work/shot.png" ] || fail "no screenshot written"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
size=$(od -An -tu1 -j16 -N8 "$work/shot.png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 1 64 0 0 0 200" ] || fail "PNG is not 320 x 200: header bytes $size"

# 2. An unwritable screenshot path: the run says so and fails.
SDL_VIDEODRIVER=offscreen "$game" --frames 1 --screenshot "$work/missing/dir/shot.png" \
    --data-dir "$work/d2" 2>"$work/stderr"
[ $? -eq 1 ] || fail "unwritable screenshot did not exit with 1"
grep -q "missing/dir/shot.png" "$work/stderr" || fail "no message naming the file: $(cat "$work/stderr")"

# 3. No display at all: one line saying so, then the run goes on headless.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 5 --data-dir "$work/d3" 2>"$work/stderr" ||
    fail "run without a display exited with $?: $(cat "$work/stderr")"
[ "$(grep -c "no display" "$work/stderr")" -eq 1 ] || fail "expected one line about the display: $(cat "$work/stderr")"
grep "no display" "$work/stderr" | grep -q "headless" || fail "the line does not say it runs headless"
[ -s "$work/d3/SettingsData.json" ] || fail "the headless fallback did not run the game"

# 4. --record: one PNG per frame drawn, in a directory made for them; one it can't make is refused.
SDL_VIDEODRIVER=offscreen "$game" --frames 3 --width 160 --height 90 --record "$work/frames/run" \
    --data-dir "$work/d4" 2>"$work/stderr" || fail "recorded run exited with $?: $(cat "$work/stderr")"
[ "$(ls "$work/frames/run")" = "$(printf 'frame_00000.png\nframe_00001.png\nframe_00002.png')" ] ||
    fail "expected frame_00000.png to frame_00002.png, got: $(ls "$work/frames/run")"
touch "$work/file"
SDL_VIDEODRIVER=offscreen "$game" --frames 3 --record "$work/file/run" --data-dir "$work/d5" 2>"$work/stderr"
[ $? -eq 2 ] || fail "a --record directory under a file did not exit with 2"
grep -q "file/run" "$work/stderr" || fail "no message naming the directory: $(cat "$work/stderr")"

# 5. --report-startup: one line with the time to the first frame that shows the menu, in a window
# and headless; a run too short for the menu to come up says so and fails.
for mode in "" "--headless"; do
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER=offscreen "$game" $mode --frames 10 --width 160 --height 90 --report-startup \
        --data-dir "$work/d6" >"$work/stdout" 2>"$work/stderr" ||
        fail "'$mode --report-startup' exited with $?: $(cat "$work/stderr")"
    grep -Eq '^startup: [0-9]+\.[0-9] ms to the first frame that shows the menu \(frame [0-9]+\)$' "$work/stdout" ||
        fail "'$mode --report-startup' printed no startup line: $(cat "$work/stdout")"
done
# The menu fades in from the second frame, so one frame is too short.
"$game" --headless --frames 1 --report-startup --data-dir "$work/d7" >"$work/stdout" 2>"$work/stderr"
[ $? -eq 1 ] || fail "a run the menu never came up in did not exit with 1"
grep -q -- "--report-startup: the menu did not come up in the 1 frame run" "$work/stderr" ||
    fail "no message for the missing startup line: $(cat "$work/stderr")"

# 6. Bad window flags: one message, exit code 2.
for args in "--width 0" "--height 9000" "--screenshot a.png" "--headless --frames 1 --screenshot a.png"; do
    # shellcheck disable=SC2086
    "$game" $args 2>"$work/stderr"
    [ $? -eq 2 ] || fail "'$args' did not exit with 2"
    [ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "'$args': expected one message, got: $(cat "$work/stderr")"
done
echo "ok"
