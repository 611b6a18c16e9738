#!/usr/bin/env bash
# across_machines.sh TEST PEER: inside a network namespace made by
# in_namespace.sh, makes two more "machines" (namespaces of their own), joins
# them to this one by veth pairs on a bridge with multicast snooping off, lets
# nftables drop 30 % of the packets that arrive at each machine (the kernel
# here has no netem), starts a class view (PEER) on each with the codes K7QX
# and M4RT, and runs TEST, the pupil's side, here.
set -euo pipefail
for tool in ip nft nsenter; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing: $tool (iproute2, nftables, util-linux)" >&2
        [ "${CI:-}" = true ] && exit 1
        exit 77
    fi
done
test_program=$1
peer_program=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

lossy_rules='table inet lossy {
    chain input {
        type filter hook input priority 0; policy accept;
        iifname != "lo" numgen random mod 10 < 3 counter drop
    }
}'

ip link add br0 type bridge mcast_snooping 0
ip addr add 10.38.0.1/24 dev br0
ip link set br0 up
nft -f - <<<"$lossy_rules"

codes=(K7QX M4RT)
for n in 1 2; do
    unshare --net sleep 600 &
    machine=$!
    pids+=("$machine")
    # unshare makes the namespace a moment after it starts.
    until [ "$(readlink "/proc/$machine/ns/net")" != "$(readlink /proc/self/ns/net)" ]; do sleep 0.01; done
    ip link add "v$n" type veth peer name "p$n"
    ip link set "p$n" netns "$machine"
    ip link set "v$n" master br0 up
    nsenter --net="/proc/$machine/ns/net" bash -c "
        set -e
        ip link set lo up
        ip link set p$n name eth0
        ip addr add 10.38.0.1$n/24 dev eth0
        ip link set eth0 up
        nft -f - <<<'$lossy_rules'"
    nsenter --net="/proc/$machine/ns/net" "$peer_program" "${codes[n - 1]}" 300 >"$work/view$n.log" &
    pids+=("$!")
done
for n in 1 2; do
    for _ in $(seq 50); do
        grep -q listening "$work/view$n.log" && break
        sleep 0.1
    done
    grep -q listening "$work/view$n.log" || { echo "view $n did not start" >&2; exit 1; }
done
status=0
"$test_program" || status=$?
# What the links dropped, for the record.
for pid in "${pids[@]}"; do
    [ -e "/proc/$pid/ns/net" ] && [ "$(readlink "/proc/$pid/exe")" != "$peer_program" ] || continue
    nsenter --net="/proc/$pid/ns/net" nft list table inet lossy | grep -o 'packets [0-9]*' | sed 's/^/dropped at a view: /'
done
nft list table inet lossy | grep -o 'packets [0-9]*' | sed 's/^/dropped at the pupil: /'
exit "$status"
