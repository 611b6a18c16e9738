#!/usr/bin/env bash
# Makes, once per machine, the minimal Debian system of a release (debootstrap's
# minbase with git, ca-certificates and sudo) in $KORVELIX_CI_CACHE (default
# /var/cache/korvelix-ci), and prints its folder. Runs work in copies of it,
# never in it; remove the folder to make it again.
#
#   scripts/debian-base.sh SUITE      (as root; SUITE is trixie or bookworm)
set -euo pipefail

suite=$1
cache=${KORVELIX_CI_CACHE:-/var/cache/korvelix-ci}
mirror=${KORVELIX_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${KORVELIX_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
base=$cache/$suite-minbase

mkdir -p "$cache" "$cache/$suite-debs"

makeBase() {
    command -v debootstrap >/dev/null || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends debootstrap
    }
    local partial=$base.partial
    rm -rf "$partial"
    echo "Debian $suite: making the minimal base in $base from $mirror" >&2
    debootstrap --variant=minbase --include=git,ca-certificates,sudo "$suite" "$partial" "$mirror" >&2
    cat >"$partial/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
SOURCES
    rm -rf "$partial"/var/cache/apt/archives/*.deb "$partial"/var/lib/apt/lists/*
    mv "$partial" "$base"
}

# One base for every run on this machine; the lock keeps two runs from making it at once.
exec 9>"$cache/lock"
flock 9
[ -x "$base/usr/bin/git" ] || makeBase
exec 9>&-
echo "$base"
