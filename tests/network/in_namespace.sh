#!/usr/bin/env bash
# in_namespace.sh PROGRAM [ARGS...]: runs the program in a network namespace
# of its own with only loopback up, so that nothing it sends reaches the
# machine's own network. As root (CI) a plain namespace, otherwise one in a
# user namespace. Where no namespace can be made it skips (77), unless
# CI=true, where that fails.
set -uo pipefail
if [ "$(id -u)" = 0 ]; then
    unshare=(unshare --net)
else
    unshare=(unshare --user --map-root-user --net)
fi
if ! "${unshare[@]}" true 2>/dev/null; then
    echo "no network namespace can be made here" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi
exec "${unshare[@]}" bash -c 'ip link set lo up && exec "$@"' in_namespace "$@"
