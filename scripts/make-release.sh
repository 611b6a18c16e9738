#!/usr/bin/env bash
# Makes the release tarball korvelix-VERSION.tar.xz of one commit: the sources
# as git holds them (nothing built, nothing of .ci), the same bytes each time
# it is made from that commit. The commit is COMMIT, or else the tag vVERSION
# where it exists, or else HEAD. Refuses where the commit's CMake project
# version, packaging/changelog, NEWS or packaging/debian/changelog name
# another version than VERSION.
#
#   scripts/make-release.sh VERSION [COMMIT [OUTPUT_DIR]]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "usage: $0 VERSION [COMMIT [OUTPUT_DIR]]" >&2
    exit 2
fi
version=$1
cd "$(dirname "$0")/.."
if [ -n "${2:-}" ]; then
    commit=$2
elif git rev-parse -q --verify "refs/tags/v$version" >/dev/null; then
    commit=v$version
else
    commit=HEAD
fi
output_dir=${3:-.}
git rev-parse -q --verify "$commit^{commit}" >/dev/null || { echo "no commit $commit" >&2; exit 2; }

at_commit() { git show "$commit:$1"; }
disagree=0
agrees() {
    local where=$1 found=$2
    if [ "$found" != "$version" ]; then
        echo "$where at $commit names version '${found}', not $version" >&2
        disagree=1
    fi
}
agrees "CMakeLists.txt's project()" \
    "$(at_commit CMakeLists.txt | sed -n 's/^project(korvelix VERSION \([^ )]*\).*/\1/p')"
agrees packaging/changelog "$(at_commit packaging/changelog | sed -n '1s/^korvelix (\([^)]*\)).*/\1/p')"
agrees NEWS "$(at_commit NEWS | sed -n '1s/^korvelix \([^ ]*\).*/\1/p')"
# The Debian revision after the last hyphen is the package's, not the release's.
debian_version=$(at_commit packaging/debian/changelog | sed -n '1s/^korvelix (\([^)]*\)).*/\1/p')
agrees packaging/debian/changelog "${debian_version%-*}"
[ $disagree -eq 0 ] || exit 1

# git archive gives every entry the commit's time and a fixed owner and mode;
# xz on one thread writes the same stream every time, where its threaded mode
# may split the blocks by the machine's cores.
mkdir -p "$output_dir"
tarball=$output_dir/korvelix-$version.tar.xz
git archive --format=tar --prefix="korvelix-$version/" "$commit" | xz -T1 -c >"$tarball.partial"
mv "$tarball.partial" "$tarball"
echo "$tarball"
