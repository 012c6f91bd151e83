#!/usr/bin/env bash
# Plays the real window under Xvfb with real pointer events, as a new player would: from an empty data folder
# through level 1 to level 2. It waits for what the game writes, never for a length of time.
# Usage: window_test.sh PATH_TO_FASTBREAK (with playtest beside it)
set -euo pipefail

game=$(realpath "$1")
playtest=$(dirname "$game")/playtest
width=270 height=585 patience=600
work=$(mktemp -d)
data=$work/data
server='' player=''

clean_up() {
    [[ -z $player ]] || kill -KILL "$player" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    wait 2>/dev/null
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 "$work/game.log" "$data/analytics.jsonl" >&2 || true
    exit 1
}

# expect_refusal WHAT EXIT_CODE COMMAND...
expect_refusal() {
    local what=$1 expected=$2 code=0
    timeout "$patience" "${@:3}" 2>"$work/refusal" || code=$?
    [[ $code == "$expected" && $(wc -l <"$work/refusal") == 1 ]] ||
        fail "$what: exit code $code, and: $(cat "$work/refusal")"
    echo "ok: $what is refused ($(cat "$work/refusal"))"
}

# await WHAT CONDITION [ACTION]: repeats the action until the condition holds.
await() {
    local deadline=$((SECONDS + patience))
    until eval "$2"; do
        kill -0 "${player:-$server}" 2>/dev/null || fail "the program ended before $1"
        ((SECONDS < deadline)) || fail "timed out before $1"
        eval "${3:-}"
        sleep 0.5
    done
    echo "ok: $1"
}

reported() { grep -qsF "$1" <(jq -r '"\(.event) \(.level)."' "$data/analytics.jsonl" 2>/dev/null); }
point_at() { xdotool mousemove --window "$window" "$1" "$2"; }

drag() {
    point_at $((width / 2)) $((height / 2))
    xdotool mousedown 1 sleep 0.2 mousemove_relative 20 0 sleep 0.2 mousemove_relative -- -20 0 sleep 0.4 mouseup 1
}

# Resizes the window and takes its focus away, all with the button down.
upset_a_drag() {
    point_at $((width / 2)) $((height / 2))
    xdotool mousedown 1 sleep 0.3 windowsize "$window" 700 400 sleep 0.3 mousemove_relative 30 0 \
        windowfocus "$window" sleep 0.3 windowunmap "$window" sleep 0.3 mouseup 1 \
        windowmap --sync "$window" windowsize --sync "$window" "$width" "$height"
}

# The graphics driver keeps memory until the process ends; the game's own leaks are the other tests' business.
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_refusal "a bad option" 2 "$game" --size huge
expect_refusal "a bad way of smoothing edges" 2 "$game" --edges sharp
expect_refusal "a start with no display" 1 "$game" --data-dir "$data"

# A rehearsal without a display tells where the result's button will be.
rehearsal=$(printf 'wait 10\ntap Start\nwait 120\nlook\n' |
    "$playtest" --data-dir "$work/rehearsal" --size "${width}x$height" 2>"$work/game.log" | tail -n 1) ||
    fail "the rehearsal"
read -r reject_x reject_y < <(jq -r ".buttons[] | select(.name == \"Reject\") |
    \"\(.x * $width | floor) \(.y * $height | floor)\"" <<<"$rehearsal") || fail "no result in the rehearsal: $rehearsal"

Xvfb -displayfd 3 -screen 0 800x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
await "the display is up" '[[ -s $work/display ]]'
export DISPLAY=:$(<"$work/display")

expect_refusal "a start with no assets" 1 "$game" --data-dir "$work/spare" --assets "$work/nowhere"
mkdir -p "$work/blocked/preferences.db/notes"
expect_refusal "a folder in the save's place" 1 "$game" --data-dir "$work/blocked"
[[ -d $work/blocked/preferences.db/notes && $(ls "$work/blocked") == preferences.db ]] ||
    fail "the folder in the save's place was not left as it was: $(ls -R "$work/blocked")"
# Permissions do not bind root, unless it gives up the rights to override them.
bound=()
((EUID != 0)) || bound=(setpriv "--bounding-set=-dac_override,-dac_read_search")
mkdir "$work/unreadable"
cp "$work/rehearsal/preferences.db" "$work/unreadable/"
chmod 000 "$work/unreadable/preferences.db"
expect_refusal "a save that cannot be read" 1 "${bound[@]}" "$game" --data-dir "$work/unreadable"
left=$(ls "$work/unreadable")
if [[ $left != preferences.db ]] || ! cmp -s {"$work/rehearsal","$work/unreadable"}/preferences.db; then
    fail "the save that could not be read was not left as it was: $left"
fi

"$game" --data-dir "$data" --size "${width}x$height" 2>"$work/game.log" &
player=$!
await "the window is open" 'window=$(xdotool search --onlyvisible --name "^Fast Break$")'
await "level 1 has loaded" 'reported "started 1."'
expect_refusal "a second game" 1 "$game" --data-dir "$data" --size 64x64
upset_a_drag
await "a drag has started the run, and it is complete" 'reported "completed 1."' drag
await "level 2 has loaded" 'reported "started 2."' 'point_at "$reject_x" "$reject_y"; xdotool click 1'

kill -TERM "$player"
timeout "$patience" tail --pid "$player" -f /dev/null || fail "SIGTERM did not end the game"
wait "$player" || fail "SIGTERM ended the game with code $?"
player=''
! grep -q '^error' "$work/game.log" || fail "the game logged an error"
echo "ok: SIGTERM ends the game cleanly"

view=$("$playtest" --data-dir "$data" <<<look)
jq -e '.record | .level_index == 2 and .coins > 0' <<<"$view" >/dev/null || fail "the save lacks the level's money: $view"
echo "ok: the save holds level 2 and the money picked up"
