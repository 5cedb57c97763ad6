#!/usr/bin/env bash
# The bot plays one level through the real input path, in fresh player files, and must win it;
# with a third argument, with the random numbers seeded by it.
set -u
game="$1"
level="$2"
seed="${3:-}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$("$game" --headless --data-dir "$data" --level "$level" ${seed:+--seed "$seed"} --autoplay 2>&1)
status=$?
summary=$(grep '^summary:' <<<"$out")
if [ $status -ne 0 ] || ! grep -q 'outcome win' <<<"$summary"; then
    echo "FAIL: the bot did not win $level${seed:+ at seed $seed} (exit $status): ${summary:-no summary}"
    grep '^autoplay:' <<<"$out" | tail -n 20
    exit 1
fi
echo "$summary"
