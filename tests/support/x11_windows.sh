# Sourced by the tests that drive the real program on the X display with xdotool.
# There is no window manager: keyboard focus follows the pointer, nothing raises windows.

: "${WAIT_TENTHS:=300}"  # how long to wait for a window, in tenths of a second

# The X server is shared by every test of a run: a key an earlier test left pressed (its script
# cut off between a key's press and its release) would repeat into this test's windows.
xdotool keyup Return KP_Enter space Escape Tab BackSpace shift ctrl alt 2>/dev/null || true

wait_window() {  # name pattern -> id of the first visible window with that name
    local id
    for _ in $(seq "$WAIT_TENTHS"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "window '$1' did not appear" >&2
    return 1
}

wait_gone() {  # name pattern
    for _ in $(seq "$WAIT_TENTHS"); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window '$1' did not go away" >&2
    return 1
}

window_of_size() {  # width height|'*' [pid] -> id of a visible window of the program with that size
    local id
    for _ in $(seq "$WAIT_TENTHS"); do
        for id in $(xdotool search --onlyvisible --pid "${3:-$pid}" 2>/dev/null || true); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if [ "$WIDTH" = "$1" ] && { [ "$2" = '*' ] || [ "$HEIGHT" = "$2" ]; }; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "no $1 x $2 window appeared; shown:" >&2
    for id in $(xdotool search --onlyvisible --pid "${3:-$pid}" 2>/dev/null || true); do
        echo "  $(xdotool getwindowname "$id") $(xdotool getwindowgeometry "$id" | tail -1)" >&2
    done
    return 1
}

wait_focus() {  # window id: until the program has given that window the keyboard
    for _ in $(seq "$WAIT_TENTHS"); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "window $1 ($(xdotool getwindowname "$1")) never got the keyboard" >&2
    return 1
}

click_in() {  # window id, x, y inside it
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.3
}

point_at() {  # window id: the pointer over its corner, so that it has the keyboard
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 10)) $((Y + 10))
    sleep 0.2
}

answer() {  # answers the box of that title with the Enter key
    local box
    box=$(wait_window "$1")
    sleep 0.3
    point_at "$box"
    xdotool key Return
    wait_gone "$1"
}

shot() {  # keeps a screenshot in $SHOTS when it is set
    [ -n "${SHOTS:-}" ] || return 0
    sleep 0.5
    import -window root "$SHOTS/$1"
}
