#!/usr/bin/env bash
# The release as Debian would take it. Makes the release tarball of the
# checked-out commit twice and compares the two; then, in a fresh copy of the
# Debian 13 base, unpacks it, adds packaging/debian, and builds the source
# package with dpkg-buildpackage with the network cut off; checks it with
# lintian --pedantic, and the installed package with its autopkgtest; builds it
# again in another folder at another time and compares the .deb files byte for
# byte. Last, the same build once in Debian 12, whose lintian is only
# reported. Fails on a lintian error or warning, a failed autopkgtest, or two
# builds that differ.
#
# With KORVELIX_PACKAGE_EVERY_TEST=1, as CI runs it, every test that Debian
# 13's build did not pass (left out for want of a display server, a screen
# reader, a sound server, network namespaces or the desktop's checkers, or
# skipped for want of a locale) then runs on that build's own tree, with what
# ./test installs for its tests and under CI=true, so that no test may skip:
# every test runs on Debian 13 without compiling the tree a second time. Only
# the guide's long statistics stay out, as in ./test.
#
#   scripts/test-debian-package.sh [TREE]      (as root, or through sudo)
#
# What it leaves for looking at, in TREE/build-debian-package: the packages,
# lintian's reports, the autopkgtest's log and its picture of the finished
# experiment, and diffoscope's report where the two builds differ.
set -euo pipefail

tree=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel)

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=KORVELIX_CI_CACHE,KORVELIX_DEBIAN_MIRROR,KORVELIX_DEBIAN_SECURITY_MIRROR,KORVELIX_CI_TURN,KORVELIX_PACKAGE_EVERY_TEST "$0" "$tree"
fi
# In a mount namespace of its own, so no mount made here outlives the run.
if [ -z "${KORVELIX_CI_NAMESPACE:-}" ]; then
    KORVELIX_CI_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$tree"
fi

source "$(dirname "$0")/debian-chroot.sh"
# ip brings up the loopback of the build's network namespace; xz packs the
# release tarball.
bash "$(dirname "$0")/ensure-packages.sh" iproute2 xz-utils

started=$(date +%s)
elapsed() { local s=$(($(date +%s) - started)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }
say() { echo "Debian package: $* ($(elapsed))"; }

roots=()
scratch=$(mktemp -d)
cleanUp() {
    local status=$? root
    set +e
    # Only while the preparation has not ended is its pid surely still its own.
    if [ -n "${debian12_preparation:-}" ] && [ ! -e "$scratch/debian12-status" ]; then
        kill "$debian12_preparation" 2>/dev/null
        wait "$debian12_preparation" 2>/dev/null
    fi
    [ ! -s "$scratch/debian12-root" ] || roots+=("$(cat "$scratch/debian12-root")")
    for root in "${roots[@]}"; do
        chrootClose "$root"
    done
    rm -rf "$scratch"
    say "$([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)")"
    exit "$status"
}
trap cleanUp EXIT
trap 'exit 130' INT TERM

commit=$(git -C "$tree" rev-parse HEAD)
version=$(sed -n 's/^project(korvelix VERSION \([^ )]*\).*/\1/p' "$tree/CMakeLists.txt")
# The Debian changelog's latest entry is dated from the commit: dpkg-buildpackage
# takes SOURCE_DATE_EPOCH from it, and the tarball's entries carry that time too.
commit_date=$(git -C "$tree" log -1 --format=%cD "$commit")
artifacts=$tree/build-debian-package
rm -rf "$artifacts"
mkdir -p "$artifacts"

say "the release tarball of $version at ${commit:0:7}, twice"
"$tree/scripts/make-release.sh" "$version" "$commit" "$scratch/first" >/dev/null
(cd / && umask 077 && TZ=Pacific/Kiritimati "$tree/scripts/make-release.sh" "$version" "$commit" \
    "$scratch/second" >/dev/null)
tarball=$scratch/first/korvelix-$version.tar.xz
cmp "$tarball" "$scratch/second/korvelix-$version.tar.xz" ||
    { echo "FAIL: two tarballs of ${commit:0:7} differ"; exit 1; }
echo "ok   - two tarballs of one commit are identical: $(sha256sum <"$tarball" | cut -c1-16)…"

# Unpacks the tarball under FOLDER in ROOT as Debian's orig tarball, adds
# packaging/debian as debian/, and prints the source folder inside ROOT. It
# runs inside $(…), where bash drops set -e: each step returns at its failure.
unpack() {
    local root=$1 folder=$2 source
    mkdir -p "$root$folder" || return
    cp "$tarball" "$root$folder/korvelix_$version.orig.tar.xz" || return
    tar -xf "$tarball" -C "$root$folder" || return
    source=$folder/korvelix-$version
    cp -a "$root$source/packaging/debian" "$root$source/debian" || return
    sed -i "0,/^ -- /s/^\( -- .*>  \).*/\1$commit_date/" "$root$source/debian/changelog" || return
    echo "$source"
}

# Installs the build's dependencies and the named tools, with the network.
prepare() {
    local root=$1 source=$2 log=$artifacts/apt-$3.log
    shift 3
    chrootRun "$root" DEBIAN_FRONTEND=noninteractive sh -c '
        apt-get update &&
        apt-get build-dep -y "$1" && shift &&
        apt-get install -y --no-install-recommends "$@"' _ "$source" "$@" >"$log" 2>&1 ||
        { tail -n 30 "$log"; echo "FAIL: apt-get"; return 1; }
}

# dpkg-buildpackage in SOURCE, in a network namespace with nothing but its own
# loopback: whatever the build would fetch, it cannot. ENV… are added to the
# build's environment.
buildOffline() {
    local root=$1 source=$2
    shift 2
    unshare --net -- sh -c 'ip link set lo up && exec "$@"' _ \
        chroot "$root" /usr/bin/env -i "${chroot_environment[@]}" "$@" \
        sh -c 'cd "$1" &&
            if getent ahosts deb.debian.org >/dev/null 2>&1; then echo "the network is there"; exit 1; fi &&
            dpkg-buildpackage -us -uc' _ "$source"
}

# Runs, on the first build's tree in ROOT, every test its dpkg-buildpackage
# did not report as passed, but the guide's statistics, with what ./test
# installs for them and under CI=true.
testTheRest() {
    local root=$1 source=$2 tree passed names
    say "Debian 13: installing what ./test installs for the tests"
    chrootRun "$root" bash "$source/scripts/ensure-test-needs.sh" >"$artifacts/apt-debian13-tests.log" 2>&1 ||
        { tail -n 30 "$artifacts/apt-debian13-tests.log"; echo "FAIL: ensure-test-needs.sh"; return 1; }
    tree=$source/obj-$(chrootRun "$root" dpkg-architecture -qDEB_HOST_GNU_TYPE)
    passed=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.*  *Passed .*/\1/p' \
        "$artifacts/build-debian13.log")
    names=$(chrootRun "$root" ctest --test-dir "$tree" -N -LE '^statistics$' |
        sed -n 's/^ *Test *#[0-9]*: //p' | grep -vxF -f <(echo "$passed") || true)
    [ -n "$passed" ] && [ -n "$names" ] ||
        { echo "FAIL: no tests passed in the build, or none is left to run"; return 1; }
    say "Debian 13: on the build's tree, the tests it did not pass:" $names
    chrootRun "$root" CI=true ctest --test-dir "$tree" --output-on-failure -j2 \
        -R "^($(echo $names | tr ' ' '|'))\$" 2>&1 | tee "$artifacts/tests-debian13.log"
}

# Debian 12's system is made and given the build's dependencies while Debian
# 13's is and while Debian 13 builds: that is mostly waiting for the network
# and the disk. It writes its exit status to a file: by the time it is waited
# for, an hour of builds later, its pid may have been given to another process,
# and bash then forgets the status it kept.
(
    trap 'status=$?; echo $status >"$scratch/debian12-status.new"
        mv "$scratch/debian12-status.new" "$scratch/debian12-status"' EXIT
    set -e
    root=$(chrootOpen bookworm)
    echo "$root" >"$scratch/debian12-root"
    source=$(unpack "$root" /build/first)
    prepare "$root" "$source" debian12 lintian
) >"$artifacts/prepare-debian12.log" 2>&1 &
debian12_preparation=$!

say "Debian 13: the build's dependencies, lintian and autopkgtest"
root=$(chrootOpen trixie)
roots+=("$root")
first=$(unpack "$root" /build/first)
prepare "$root" "$first" debian13 lintian autopkgtest
if [ -n "${KORVELIX_PACKAGE_EVERY_TEST:-}" ]; then
    # Fetched now, installed only once both builds are done: a package the
    # build needs and its Build-Depends forget must still fail the build.
    say "Debian 13: fetching what ./test installs for the tests"
    chrootRun "$root" bash -c 'source "$1/scripts/packages.sh" &&
        DEBIAN_FRONTEND=noninteractive apt-get install --download-only -y -qq --no-install-recommends \
            "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"' _ "$first" >>"$artifacts/apt-debian13.log" 2>&1 ||
        { tail -n 30 "$artifacts/apt-debian13.log"; echo "FAIL: apt-get --download-only"; exit 1; }
fi
say "Debian 13: the system ready"
waitForTurn "Debian package"

say "Debian 13: dpkg-buildpackage without network in $first"
buildOffline "$root" "$first" DEB_BUILD_OPTIONS=parallel=2 >"$artifacts/build-debian13.log" 2>&1 ||
    { tail -n 100 "$artifacts/build-debian13.log"; echo "FAIL: the build in Debian 13"; exit 1; }
arch=$(chrootRun "$root" dpkg --print-architecture)
built=/build/first/korvelix_${version}-1
grep -E '^[0-9]+% tests passed|tests failed' "$artifacts/build-debian13.log" || true

say "Debian 13: lintian --pedantic"
# initial-upload-closes-no-bugs asks for the number of the ITP bug, which only
# exists once a person files it; everything else lintian says is mended, or
# overridden in the package with the reason.
lintian_status=0
chrootRun "$root" lintian --pedantic --display-info --display-experimental --show-overrides --fail-on error,warning \
    --suppress-tags initial-upload-closes-no-bugs "${built}_$arch.changes" \
    >"$artifacts/lintian-debian13.log" 2>&1 || lintian_status=$?
sed 's/^/     /' "$artifacts/lintian-debian13.log"
[ $lintian_status -eq 0 ] || { echo "FAIL: lintian found an error or a warning"; exit 1; }

say "Debian 13: autopkgtest of the installed package"
chrootRun "$root" autopkgtest --output-dir /build/autopkgtest "$built.dsc" "${built}_$arch.deb" \
    -- null >"$artifacts/autopkgtest.log" 2>&1 ||
    { tail -n 60 "$artifacts/autopkgtest.log"; echo "FAIL: autopkgtest"; exit 1; }
grep -E '^finished-experiment|half-life' "$artifacts/autopkgtest.log" || true
cp "$root/build/autopkgtest/artifacts/finished-experiment.png" "$artifacts/" 2>/dev/null || true

say "Debian 13: the same build again, in another folder at another time"
second=$(unpack "$root" /srv/another/place)
buildOffline "$root" "$second" DEB_BUILD_OPTIONS="nocheck parallel=2" TZ=Asia/Kathmandu \
    >"$artifacts/build-debian13-again.log" 2>&1 ||
    { tail -n 100 "$artifacts/build-debian13-again.log"; echo "FAIL: the second build"; exit 1; }
differ=()
for package in "$root"/build/first/*.deb "$root"/build/first/*.ddeb; do
    [ -e "$package" ] || continue
    cp "$package" "$artifacts/"
    again=$root/srv/another/place/$(basename "$package")
    if cmp -s "$package" "$again"; then
        echo "ok   - $(basename "$package") is the same twice"
    else
        differ+=("$(basename "$package")")
    fi
done
cp "$root"/build/first/*.dsc "$root"/build/first/*.changes "$root"/build/first/*.debian.tar.* "$artifacts/"
if [ ${#differ[@]} -ne 0 ]; then
    echo "FAIL: the two builds differ in ${differ[*]}; diffoscope says:"
    chrootRun "$root" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        diffoscope-minimal binutils xz-utils >/dev/null'
    for name in "${differ[@]}"; do
        chrootRun "$root" diffoscope --text - "/build/first/$name" "/srv/another/place/$name" \
            >>"$artifacts/diffoscope.txt" || true
    done
    head -n 120 "$artifacts/diffoscope.txt"
    exit 1
fi
if [ -n "${KORVELIX_PACKAGE_EVERY_TEST:-}" ]; then
    testTheRest "$root" "$first"
fi
chrootClose "$root"

say "Debian 12: the same build"
while [ ! -e "$scratch/debian12-status" ]; do sleep 1; done
[ "$(cat "$scratch/debian12-status")" = 0 ] ||
    { cat "$artifacts/prepare-debian12.log"; echo "FAIL: Debian 12's system"; exit 1; }
root=$(cat "$scratch/debian12-root")
first=/build/first/korvelix-$version
buildOffline "$root" "$first" DEB_BUILD_OPTIONS="nocheck parallel=2" >"$artifacts/build-debian12.log" 2>&1 ||
    { tail -n 100 "$artifacts/build-debian12.log"; echo "FAIL: the build in Debian 12"; exit 1; }
say "Debian 12: lintian --pedantic, reported only"
chrootRun "$root" lintian --pedantic --display-info "${built}_$arch.changes" \
    >"$artifacts/lintian-debian12.log" 2>&1 || true
sed 's/^/     /' "$artifacts/lintian-debian12.log"
