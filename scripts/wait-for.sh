# Sourced by the scripts that drive the real game on a display server.
# wait_for SECONDS COMMAND...: runs the command every 0.2 s until it succeeds; fails (status 1)
# once SECONDS have passed.
wait_for() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

# free_x_displays: the numbers from 90 to 189 of X displays that look free: neither a lock file
# nor a listening socket, abstract ones included (an X server of another folder namespace, or one
# still ending, can hold the abstract socket of a display whose lock file is gone, and clients try
# that one first). Another program may take one meanwhile: a server that fails to start on it
# goes on to the next.
free_x_displays() {
    local n
    for n in $(seq 90 189); do
        [ -e "/tmp/.X$n-lock" ] && continue
        grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
        echo "$n"
    done
}
