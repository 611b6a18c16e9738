#!/usr/bin/env bash
# scripts/debian-base.sh on a machine without debootstrap: its callers capture
# its standard output as the base's folder, so that output must be the folder
# alone, whatever apt and debootstrap say while they make it. Stand-ins for
# apt-get and debootstrap, first on a PATH without the sbin folders, let it run
# in a moment, offline, writing nowhere but a temporary folder.
set -euo pipefail
script=$(cd "$(dirname "$0")/../../scripts" && pwd)/debian-base.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bin=$scratch/bin
cache=$scratch/cache
mkdir -p "$bin"

# apt-get says what apt says, and its install of debootstrap puts the
# debootstrap stand-in on the PATH.
cat >"$bin/apt-get" <<APT
#!/bin/bash
echo "Reading package lists..."
case " \$* " in
*" install "*)
    echo "Selecting previously unselected package debootstrap."
    echo "Setting up debootstrap (1.0.128+nmu2+deb12u2) ..."
    cp "$scratch/debootstrap" "$bin/debootstrap" ;;
esac
APT
# debootstrap SUITE TARGET MIRROR talks as debootstrap does and makes a
# system with git, refusing any target outside the temporary folder.
cat >"$scratch/debootstrap" <<DEBOOTSTRAP
#!/bin/bash
target=\${@: -2:1}
case \$target in "$cache"/*) ;; *) echo "stand-in debootstrap: \$target is outside $cache" >&2; exit 1 ;; esac
echo "I: Retrieving InRelease"
echo "I: Base system installed successfully."
mkdir -p "\$target/usr/bin" "\$target/etc/apt" "\$target/var/cache/apt/archives" "\$target/var/lib/apt/lists"
printf '#!/bin/sh\n' >"\$target/usr/bin/git"
chmod +x "\$target/usr/bin/git"
DEBOOTSTRAP
chmod +x "$bin/apt-get" "$scratch/debootstrap"

failures=0
check() {
    local what=$1 got=$2 expected=$3
    if [ "$got" = "$expected" ]; then
        echo "ok   - $what"
    else
        echo "FAIL - $what: expected '$expected', got:"
        printf '%s\n' "$got" | sed 's/^/       /'
        failures=$((failures + 1))
    fi
}

run() { PATH="$bin:/usr/bin:/bin" KORVELIX_CI_CACHE=$cache "$script" trixie 2>"$scratch/stderr"; }

check "the first run, which installs debootstrap and makes the base, prints the folder alone" \
    "$(run)" "$cache/trixie-minbase"
check "what apt said went to standard error" \
    "$(grep -c 'Setting up debootstrap' "$scratch/stderr")" 1
check "the base has git" "$(test -x "$cache/trixie-minbase/usr/bin/git" && echo yes)" yes
check "a second run, with the base made, prints the folder alone" \
    "$(run)" "$cache/trixie-minbase"

echo "$((4 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
