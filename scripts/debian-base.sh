#!/usr/bin/env bash
# Makes, once per machine, the minimal Debian system of a release (debootstrap's
# minbase with git, ca-certificates and sudo) in $KORVELIX_CI_CACHE (default
# /var/cache/korvelix-ci), and prints its folder. Runs work in copies of it,
# never in it; remove the folder to make it again. The folder is the one line
# on standard output: callers capture it, so everything said on the way (apt,
# debootstrap) goes to standard error.
#
#   scripts/debian-base.sh SUITE      (as root; SUITE is trixie or bookworm)
set -euo pipefail

suite=$1
cache=${KORVELIX_CI_CACHE:-/var/cache/korvelix-ci}
mirror=${KORVELIX_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${KORVELIX_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
base=$cache/$suite-minbase

mkdir -p "$cache" "$cache/$suite-debs"

# Both releases' bases may be made at once: apt installs debootstrap for one.
installDebootstrap() {
    exec 8>"$cache/debootstrap.lock"
    flock 8
    if ! command -v debootstrap >/dev/null; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends debootstrap
    fi
    exec 8>&-
}

makeBase() {
    installDebootstrap
    local partial=$base.partial
    rm -rf "$partial"
    echo "Debian $suite: making the minimal base in $base from $mirror"
    debootstrap --variant=minbase --include=git,ca-certificates,sudo "$suite" "$partial" "$mirror"
    cat >"$partial/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
SOURCES
    rm -rf "$partial"/var/cache/apt/archives/*.deb "$partial"/var/lib/apt/lists/*
    mv "$partial" "$base"
}

# One base a release for every run on this machine; the lock keeps two runs
# from making the same one at once, while the two releases are made side by side.
exec 9>"$cache/$suite.lock"
flock 9
if [ ! -x "$base/usr/bin/git" ]; then
    makeBase >&2
fi
exec 9>&-
echo "$base"
