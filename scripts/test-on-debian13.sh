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
# KORVELIX_TEST_EXCLUDE_LABELS is handed on to ./test, and
# KORVELIX_COMPILER_CACHE, a folder of this machine, is bound into the system
# as ./test's compiler cache.
set -euo pipefail

tree=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel)
then=${2:-}
suite=trixie

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=KORVELIX_CI_CACHE,KORVELIX_DEBIAN_MIRROR,KORVELIX_DEBIAN_SECURITY_MIRROR,KORVELIX_CI_TURN,KORVELIX_TEST_EXCLUDE_LABELS,KORVELIX_COMPILER_CACHE "$0" "$tree" "$then"
fi
# In a mount namespace of its own, so no mount made here reaches the host's
# /dev, whatever its propagation, and none outlives the run.
if [ -z "${KORVELIX_CI_NAMESPACE:-}" ]; then
    KORVELIX_CI_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$tree" "$then"
fi

minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
started=$(date +%s)
elapsed() { minutes $(($(date +%s) - started)); }
test_started=

source "$(dirname "$0")/debian-chroot.sh"
root=

cleanUp() {
    local status=$?
    set +e
    [ -z "$root" ] || chrootClose "$root"
    echo "Debian 13: ./test $([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)");" \
        "$([ -z "$test_started" ] || echo "./test took $(minutes $(($(date +%s) - test_started))),") all $(elapsed)"
    exit "$status"
}
trap cleanUp EXIT
trap 'exit 130' INT TERM

root=$(chrootOpen "$suite")

echo "Debian 13: cloning $tree ($(git -C "$tree" rev-parse --short HEAD))"
git clone -q --no-local "$tree" "$root/root/korvelix"

echo "Debian 13: installing what ./test needs"
chrootRun "$root" bash /root/korvelix/scripts/ensure-test-needs.sh
compiler_cache=
if [ -n "${KORVELIX_COMPILER_CACHE:-}" ]; then
    compiler_cache=/var/cache/korvelix-compiler
    mkdir -p "$KORVELIX_COMPILER_CACHE" "$root$compiler_cache"
    mount --bind "$KORVELIX_COMPILER_CACHE" "$root$compiler_cache"
    chrootRun "$root" bash /root/korvelix/scripts/ensure-packages.sh ccache
fi
echo "Debian 13: the system ready in $(elapsed)"
waitForTurn "Debian 13"

test_started=$(date +%s)
echo "Debian 13: ./test"
chrootRun "$root" CI=true KORVELIX_TEST_EXCLUDE_LABELS="${KORVELIX_TEST_EXCLUDE_LABELS:-}" \
    KORVELIX_COMPILER_CACHE="$compiler_cache" \
    bash -c 'cd /root/korvelix && ./test && { [ -z "$1" ] || bash -c "$1"; }' _ "$then"
