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
