#!/usr/bin/env bash
# Runs the README's ./test on a fresh clone inside a fresh Debian 13 ("trixie")
# system, as a new user of today's Debian stable would.
#
#   scripts/test-on-debian13.sh [TREE [COMMAND]]      (as root, or through sudo)
#
# TREE is a git work tree (default: the one this script is in); its checked-out
# commit is cloned. COMMAND, if given, runs with bash in the clone once ./test
# has passed, to measure or look at what the tests built (the desktop test run
# again and again, say). Only the minimal base (debootstrap's minbase with git,
# ca-certificates and sudo) is kept between runs, in $KORVELIX_CI_CACHE
# (default /var/cache/korvelix-ci), with the .deb files apt downloads. Each run
# works in a fresh copy of the base, so ./test installs its packages itself
# every time. Remove the cache folder to make the base again and to drop
# superseded .deb files. Exits with the status of ./test, or of COMMAND.
set -euo pipefail

tree=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel)
then=${2:-}
cache=${KORVELIX_CI_CACHE:-/var/cache/korvelix-ci}
mirror=${KORVELIX_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${KORVELIX_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
suite=trixie
base=$cache/$suite-minbase
debs=$cache/$suite-debs

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=KORVELIX_CI_CACHE,KORVELIX_DEBIAN_MIRROR,KORVELIX_DEBIAN_SECURITY_MIRROR "$0" "$tree" "$then"
fi
# In a mount namespace of its own, so no mount made here reaches the host's
# /dev, whatever its propagation, and none outlives the run.
if [ -z "${KORVELIX_CI_NAMESPACE:-}" ]; then
    KORVELIX_CI_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$tree" "$then"
fi

started=$(date +%s)
elapsed() { local s=$(($(date +%s) - started)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

mkdir -p "$cache" "$debs"

makeBase() {
    command -v debootstrap >/dev/null || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends debootstrap
    }
    local partial=$base.partial
    rm -rf "$partial"
    echo "Debian 13: making the minimal base in $base from $mirror"
    debootstrap --variant=minbase --include=git,ca-certificates,sudo "$suite" "$partial" "$mirror"
    cat >"$partial/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
EOF
    rm -rf "$partial"/var/cache/apt/archives/*.deb "$partial"/var/lib/apt/lists/*
    mv "$partial" "$base"
}

# One base for every run on this machine; the lock keeps two runs from making it at once.
exec 9>"$cache/lock"
flock 9
[ -x "$base/usr/bin/git" ] || makeBase
exec 9>&-

work=$(mktemp -d "$cache/run.XXXXXX")
root=$work/root
mounted=()

cleanUp() {
    local status=$?
    set +e
    # Whatever ./test left running inside (a bus, a display server) goes first.
    local link pid
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null
    done
    find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -l -n -t "$debs" {} + 2>/dev/null
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
    done
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "Debian 13: $work is still mounted; left in place" >&2
    else
        rm -rf "$work"
    fi
    echo "Debian 13: ./test $([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)") in $(elapsed)"
    exit "$status"
}
trap cleanUp EXIT
trap 'exit 130' INT TERM

echo "Debian 13: copying the base into $root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The .deb files of earlier runs, linked rather than bound in, so that runs at
# the same time each keep apt's lock on a folder of their own.
find "$debs" -maxdepth 1 -name '*.deb' -exec cp -l -t "$root/var/cache/apt/archives" {} +

bindInto() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounted+=("$root$2")
}
bindInto /proc /proc --bind
bindInto /sys /sys --bind
bindInto /dev /dev --bind
bindInto /dev/pts /dev/pts --bind
bindInto tmpfs /dev/shm -t tmpfs -o mode=1777

echo "Debian 13: cloning $tree ($(git -C "$tree" rev-parse --short HEAD))"
git clone -q --no-local "$tree" "$root/root/korvelix"

echo "Debian 13: ./test (elapsed so far $(elapsed))"
chroot "$root" /usr/bin/env -i \
    HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI=true \
    bash -c 'cd /root/korvelix && ./test && { [ -z "$1" ] || bash -c "$1"; }' _ "$then"
