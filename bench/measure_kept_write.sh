#!/usr/bin/env bash
# The kept game's write on a file system that writes synchronously (mounted -o sync,dirsync, as
# some players' removable or network disks are): KeepTurn of velmo_bench in a small ext4 file
# system on a loop device. Needs root for the loop device and the mount; elsewhere it says so
# and writes nothing.
# Usage: measure_kept_write.sh BUILD_DIR RUNS RESULTS_JSON
set -euo pipefail
build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
if [ "$(id -u)" -ne 0 ] || ! command -v losetup >/dev/null; then
    echo "measure_kept_write: no loop mount without root; the synchronous write is not measured"
    exit 0
fi
work=$(mktemp -d "$build/kept-sync.XXXXXX")
cleanup() {
    umount "$work/mnt" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
truncate -s 32M "$work/disk.img"
mkfs.ext4 -q -F "$work/disk.img"
mkdir "$work/mnt"
mount -o loop,sync,dirsync "$work/disk.img" "$work/mnt"
"$build/bench/velmo_bench" "$work/mnt" --benchmark_filter='^KeepTurn/' \
    --benchmark_repetitions="$runs" --benchmark_out="$results" --benchmark_out_format=json \
    >/dev/null
echo "measure_kept_write: $runs runs on a synchronous ext4 loop file system in $results"
