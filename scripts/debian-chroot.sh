# Sourced by the scripts that work in a fresh copy of a Debian base kept by
# debian-base.sh; they run as root in a mount namespace of their own, so no
# mount made here reaches the host's /dev, whatever its propagation.
#
#   root=$(chrootOpen SUITE)   a fresh copy, with /proc, /sys and /dev bound in
#   chrootRun ROOT COMMAND…    COMMAND in it, with a bare environment
#   chrootClose ROOT           ends what still runs in it and removes it
#   waitForTurn WHAT           under .ci/run, waits until this machine's ./test has ended

chroot_cache=${KORVELIX_CI_CACHE:-/var/cache/korvelix-ci}
chroot_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# It runs inside $(…), where bash drops set -e: each step returns at its
# failure, and a copy that failed half-way is removed.
chrootOpen() {
    local suite=$1 base work
    base=$("$chroot_scripts/debian-base.sh" "$suite") || return
    [ -d "$base" ] || { echo "chrootOpen: debian-base.sh $suite printed '$base', not a folder" >&2; return 1; }
    work=$(mktemp -d "$chroot_cache/run.XXXXXX") || return
    echo "$suite" >"$work/suite" || return
    chrootFill "$suite" "$base" "$work/root" || { chrootClose "$work/root"; return 1; }
    echo "$work/root"
}

chrootFill() {
    local suite=$1 base=$2 root=$3
    echo "Debian $suite: copying the base into $root" >&2
    cp -a "$base" "$root" || return
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    # dpkg syncs nothing to disk: the copy is thrown away after the run.
    echo 'Dpkg::Options { "--force-unsafe-io"; };' >"$root/etc/apt/apt.conf.d/unsafe-io" || return
    # The .deb files of earlier runs, linked rather than bound in, so that runs
    # at the same time each keep apt's lock on a folder of their own.
    find "$chroot_cache/$suite-debs" -maxdepth 1 -name '*.deb' \
        -exec cp -l -t "$root/var/cache/apt/archives" {} + || return
    mkdir -p "$root/dev/shm" || return
    mount --bind /proc "$root/proc" || return
    mount --bind /sys "$root/sys" || return
    mount --bind /dev "$root/dev" || return
    mount --bind /dev/pts "$root/dev/pts" || return
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" || return
}

# The whole environment of what runs inside: nothing of the caller's leaks in.
chroot_environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    LANG=C.UTF-8 TERM="${TERM:-dumb}")

chrootRun() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i "${chroot_environment[@]}" "$@"
}

chrootClose() {
    local root=$1 work=${1%/root} suite link pid target
    [ -d "$work" ] || return 0
    suite=$(cat "$work/suite")
    # Whatever ran inside and is still running (a bus, a display server, a
    # system of its own made inside) goes first.
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        case $(readlink "$link" 2>/dev/null) in
        "$root" | "$root"/*) kill -KILL "$pid" 2>/dev/null ;;
        esac
    done
    find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' \
        -exec cp -l -n -t "$chroot_cache/$suite-debs" {} + 2>/dev/null
    # The deepest mounts first.
    findmnt -rn -o TARGET | grep "^$root/" | sort -r | while read -r target; do
        umount "$target" 2>/dev/null || umount -l "$target"
    done
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "Debian $suite: $work is still mounted; left in place" >&2
    else
        rm -rf "$work"
    fi
}

# .ci/run starts the scripts that work in Debian systems while this machine's
# ./test runs, so that they fetch and install meanwhile; each waits here, with
# its systems ready, until the file KORVELIX_CI_TURN appears, and then builds
# with the machine to itself.
waitForTurn() {
    [ -n "${KORVELIX_CI_TURN:-}" ] || return 0
    local since=$SECONDS
    echo "$1: ready; waiting for its turn"
    while [ ! -e "$KORVELIX_CI_TURN" ]; do sleep 1; done
    echo "$1: waited $((SECONDS - since)) s for its turn"
}
