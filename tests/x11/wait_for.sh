# Sourced by the runs that wait on the real program. wait_for CONDITION evaluates the shell
# condition every tenth of a second for ten seconds and fails the run (through the script's own
# `fail`) when it never holds.
wait_for() {
    for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
    fail "waited in vain for: $1"
}
