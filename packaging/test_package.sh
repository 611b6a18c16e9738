#!/usr/bin/env bash
# Installs a configured and built tree into a scratch prefix, builds the .deb
# from it, and checks both hold a program a desktop can find and start.
#
# usage: test_package.sh BUILD_DIR
set -u

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR   (a configured and built tree)" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   - $what"
    else
        echo "FAIL - $what"
        failures=$((failures + 1))
    fi
}
die() {
    echo "FAIL - $*"
    exit 1
}

for tool in cmake cpack desktop-file-validate xmllint dpkg-deb dpkg-shlibdeps readelf; do
    command -v "$tool" >/dev/null ||
        die "'$tool' not found (packages: desktop-file-utils libxml2-utils dpkg-dev)"
done

scratch=$(mktemp -d)
# cmake --install always writes its manifest into the build tree; put back
# whatever was there so a test run leaves the tree as it found it.
manifest="$build_dir/install_manifest.txt"
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$scratch/saved_manifest"
fi
cleanup() {
    if [ -e "$scratch/saved_manifest" ]; then
        cp -p "$scratch/saved_manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

bin_rel=bin/korvelix
desktop_rel=share/applications/korvelix.desktop
icon_rel=share/icons/hicolor/scalable/apps/korvelix.svg

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

check_files() {
    local root=$1 where=$2
    check "$where: $bin_rel is an executable file" test -f "$root/$bin_rel" -a -x "$root/$bin_rel"
    check "$where: $desktop_rel is present" test -s "$root/$desktop_rel"
    check "$where: $icon_rel is present" test -s "$root/$icon_rel"
}

echo "# install tree"
prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; die "cmake --install $build_dir"; }
echo "ok   - cmake --install into a scratch prefix"
check_files "$prefix" "install"

entry=$prefix/$desktop_rel
check "desktop-file-validate accepts the entry" desktop-file-validate "$entry"
# A valid entry can still point at nothing: its Exec and Icon must name what
# was installed next to it.
exec_cmd=$(desktop_key "$entry" Exec)
icon_name=$(desktop_key "$entry" Icon)
check "Exec '$exec_cmd' names the installed program" test -x "$prefix/bin/${exec_cmd%% *}"
check "Icon '$icon_name' names the installed icon" \
    test -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg"

svg=$prefix/$icon_rel
check "the icon is well-formed XML" xmllint --noout "$svg"
check "the icon's root element is an SVG <svg>" \
    test "$(xmllint --xpath 'local-name(/*)' "$svg" 2>/dev/null)" = svg

# An RPATH into the build tree would make the installed program load whatever
# was last built there instead of what was installed with it.
check "the installed program has no RPATH into the build tree" \
    bash -c '! readelf -d "$1" | grep -E "R(UN)?PATH" | grep -qF "$2"' _ "$prefix/$bin_rel" "$build_dir"
check "every library of the installed program resolves" \
    bash -c '! ldd "$1" | grep -q "not found"' _ "$prefix/$bin_rel"

# Started from an unrelated directory, the program must come up and stay up:
# still running when the timeout ends it counts as a start.
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" &&
    QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/$bin_rel" >"$scratch/run.log" 2>&1)
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ]; then
    echo "ok   - the installed program starts from another directory"
else
    cat "$scratch/run.log"
    echo "FAIL - the installed program exited with status $status when started from another directory"
    failures=$((failures + 1))
fi

echo "# debian package"
out=$scratch/deb
(cd "$build_dir" && cpack -G DEB -B "$out") >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; die "cpack -G DEB"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made exactly one .deb (found: ${debs[*]})"
deb=${debs[0]}
echo "ok   - cpack -G DEB made $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "     Depends: $depends"
check "Package is korvelix" test "$(field Package)" = korvelix
check "Section is education" test "$(field Section)" = education
check "Maintainer is set" test -n "$(field Maintainer)"
check "Description is set" test -n "$(field Description)"
check "Depends names a Qt 6 library package" \
    bash -c 'grep -qE "(^|[ ,])libqt6(widgets|gui|core)6([ (,]|$)" <<<"$1"' _ "$depends"

root=$scratch/root
dpkg -x "$deb" "$root" || die "dpkg -x $deb"
check_files "$root/usr" "package"
check "package: the desktop entry is the installed one" cmp -s "$entry" "$root/usr/$desktop_rel"
check "package: the icon is the installed one" cmp -s "$svg" "$root/usr/$icon_rel"

# Anything else in the package would be something installed by accident
# (a test, a library, a header), and a writable directory would be a hole in
# every system the package lands on.
unexpected=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' |
    grep -vxF -e "./usr/$bin_rel" -e "./usr/$desktop_rel" -e "./usr/$icon_rel")
check "package holds no other files${unexpected:+ (found: $unexpected)}" test -z "$unexpected"
check "package has no group- or world-writable entries" \
    bash -c '! dpkg-deb -c "$1" | awk "{print \$1}" | grep -qE "^[^l](....w|.......w)"' _ "$deb"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all package checks passed"
