wait_for_lock=(-o DPkg::Lock::Timeout=600)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for waited in $(seq 0 10 600); do
    "${sudo[@]}" apt-get "${wait_for_lock[@]}" update 2>&1 | tee "$log" && break
    grep -q 'Could not get lock' "$log" && [ "$waited" -lt 600 ] || exit 100
    echo "Waiting for another apt run to release the package lists..."
    sleep 10
done
