#!/usr/bin/env bash
# Rehearses CI on a new machine: a fresh Debian 12 system, made as
# debian-base.sh makes a base, with /proc, /sys and /dev bound in, and with
# none of this machine's packages, Debian bases or caches, runs .ci/run on a
# fresh clone of TREE's checked-out commit, as CI runs it. Its empty caches
# are a new machine's, so a step that the scripts forget to install fails
# here. The systems it makes are kept in $KORVELIX_CI_CACHE as usual; the new
# machine's own cache lives inside it and goes with it.
#
#   scripts/rehearse-new-machine.sh [TREE]      (as root, or through sudo)
set -euo pipefail

tree=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel)

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=KORVELIX_CI_CACHE,KORVELIX_DEBIAN_MIRROR,KORVELIX_DEBIAN_SECURITY_MIRROR "$0" "$tree"
fi
if [ -z "${KORVELIX_CI_NAMESPACE:-}" ]; then
    KORVELIX_CI_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$tree"
fi

source "$(dirname "$0")/debian-chroot.sh"
root=
closeMachine() {
    [ -n "$root" ] || return 0
    umount -R "$root" 2>/dev/null
    chrootClose "$root"
}
trap closeMachine EXIT
trap 'exit 130' INT TERM

root=$(chrootOpen bookworm)
# A machine's root is a mount point, as the CI scripts' own mount namespaces
# need: the copy is bound onto itself, with what chrootOpen bound into it.
mount --rbind "$root" "$root"
echo "New machine: cloning $tree ($(git -C "$tree" rev-parse --short HEAD))"
git clone -q --no-local "$tree" "$root/root/korvelix"
echo "New machine: .ci/run"
chrootRun "$root" CI=true bash /root/korvelix/.ci/run
