# The steps the display scripts take as a player would, sourced by them (POSIX sh):
# starting the game and finding its window, looking at parts of the screen, and waiting
# for what an action is to bring about instead of waiting a fixed time.
# The script sets `shots`, the folder for screenshots, before it calls `fail`.

# Ends the script with a screenshot of the screen, what the game printed, and the message.
fail() {
    [ -n "${shots:-}" ] && [ -d "$shots" ] && import -window root "$shots/failure.png"
    [ -s "${game_output:-}" ] && cat "$game_output" >&2
    echo "$1" >&2
    exit 1
}

# Runs COMMAND (a shell condition) until it holds, every tenth of a second, for at most
# SECONDS (10); false if it never held.
wait_until() {
    tries=$(( ${2:-10} * 10 ))
    until eval "$1"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Adds a command to what the script runs at its end (killing what it started, removing files).
at_exit() {
    exit_steps="${exit_steps:-true}; $1"
    trap "$exit_steps" EXIT
}

# Starts the game (COMMAND [ARGS...]) as in a desktop session, with a runtime directory and
# a data directory of its own (a new player: no statistics file, the trainer off); sets
# game_pid, keeps what it prints in the file game_output, and ends the game with the script.
start_game() {
    game_runtime=$(mktemp -d)
    game_output=$game_runtime/output
    XDG_RUNTIME_DIR=$game_runtime XDG_DATA_HOME=$game_runtime/data "$@" >"$game_output" 2>&1 &
    game_pid=$!
    at_exit "kill $game_pid 2>/dev/null || true; rm -rf '$game_runtime'"
}

# Waits for the game's window to be on view and sets window, window_x and window_y.
find_game_window() {
    wait_until 'window=$(xdotool search --onlyvisible --name "^Quintaro 2\.02a$" 2>/dev/null \
                         | head -n 1) && [ -n "$window" ] \
                && geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)' 20 \
        || fail "no game window appeared"
    eval "$geometry"
    window_x=$X
    window_y=$Y
}

# The windows other than the game's that carry the program's title: its boxes.
boxes_open() {
    xdotool search --onlyvisible --name '^Quintaro 2\.02a$' 2>/dev/null \
        | grep -v -x "$window" || true
}

# A rectangle of the game's window (WIDTH HEIGHT LEFT TOP) as a checksum of its pixels.
pixels() {
    import -window root -crop "$1x$2+$((window_x + $3))+$((window_y + $4))" rgb:- | md5sum
}

# A left click at a point of the game's window.
click_at() {
    xdotool mousemove "$((window_x + $1))" "$((window_y + $2))" click 1
}

# Waits until the program PID has ended.
wait_for_end() {
    wait_until "! kill -0 $1 2>/dev/null" "${2:-10}"
}
