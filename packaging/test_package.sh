#!/usr/bin/env bash
# Installs a configured and built tree into a scratch prefix and checks that it
# holds a program a desktop can find and start and a software centre can list,
# and nothing else. The .deb is built from packaging/debian and checked by
# scripts/test-debian-package.sh.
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

for tool in cmake desktop-file-validate xmllint readelf appstreamcli lexgrog strings; do
    command -v "$tool" >/dev/null ||
        die "'$tool' not found (packages: desktop-file-utils libxml2-utils appstream man-db)"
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

app_id=org.korvelix.korvelix
bin_rel=bin/korvelix
desktop_rel=share/applications/$app_id.desktop
icon_rel=share/icons/hicolor/scalable/apps/korvelix.svg
metainfo_rel=share/metainfo/$app_id.metainfo.xml
manual_rel=share/man/man1/korvelix.1.gz
# The copyright and the changelog, unless the tree leaves them to a
# packager's tools, as Debian's build does.
copyright_and_changelog_rels="share/doc/korvelix/copyright share/doc/korvelix/changelog.gz"
sed -n 's/^KORVELIX_INSTALL_COPYRIGHT_AND_CHANGELOG:BOOL=//p' "$build_dir/CMakeCache.txt" |
    grep -qixE 'off|0|false|no|n' && copyright_and_changelog_rels=
guide_rel=share/korvelix/teachers-guide.html
worksheet_rel=share/korvelix/worksheet.html
guide_link_rel=share/doc/korvelix/teachers-guide.html
# The counter's clicks: the plugin the program loads at the first Ctrl+M.
plugin_rel=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build_dir/CMakeCache.txt")/korvelix/korvelix_sound.so
# Every language the window speaks (a .ts file in translations/); the
# worksheet is in each of them, beside the English one.
languages=$(cd "$(dirname "$0")/../translations" && ls korvelix_*.ts | sed 's/^korvelix_//; s/\.ts$//')
worksheet_rels=$worksheet_rel
for lang in $languages; do worksheet_rels+=" share/korvelix/worksheet-$lang.html"; done

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

check_files() {
    local root=$1 where=$2
    check "$where: $bin_rel is an executable file" test -f "$root/$bin_rel" -a -x "$root/$bin_rel"
    check "$where: $desktop_rel is present" test -s "$root/$desktop_rel"
    check "$where: $icon_rel is present" test -s "$root/$icon_rel"
    check "$where: $metainfo_rel is present" test -s "$root/$metainfo_rel"
    check "$where: $manual_rel is present" test -s "$root/$manual_rel"
    check "$where: $guide_rel is present" test -s "$root/$guide_rel"
    local page
    for page in $worksheet_rels; do
        check "$where: $page is present" test -s "$root/$page"
    done
}

# The files a page names in its src and href attributes, except links off the
# machine and within the page.
page_references() {
    grep -oE '(src|href)="[^"#]+' "$1" | sed -E 's/^(src|href)="//' | grep -vE '^[a-z]+:' | sort -u
}

# The guide's pages open offline: everything they show or link to is a file
# beside them, and nothing is fetched from elsewhere.
check_guide() {
    local root=$1 where=$2 page reference
    for page in "$guide_rel" $worksheet_rels; do
        check "$where: $page shows nothing from off the machine" \
            bash -c '! grep -qE "src=\"[a-z]+:" "$1"' _ "$root/$page"
        while read -r reference; do
            check "$where: $page names $reference, which is there" \
                test -s "$root/$(dirname "$page")/$reference"
        done < <(page_references "$root/$page")
    done
    check "$where: every link within the guide leads to a heading" bash -c '
        for anchor in $(grep -oE "href=\"#[^\"]+" "$1" | cut -d# -f2 | sort -u); do
            grep -qF "id=\"$anchor\"" "$1" || { echo "no heading #$anchor" >&2; exit 1; }
        done' _ "$root/$guide_rel"
    check "$where: the guide shows pictures" grep -q '<img src="pictures/' "$root/$guide_rel"
    for page in $worksheet_rels; do
        check "$where: the guide links to $(basename "$page")" \
            grep -q "href=\"$(basename "$page")\"" "$root/$guide_rel"
    done
    # Each worksheet is marked with its language, so that a browser
    # hyphenates it and a screen reader speaks it in that language.
    for lang in $languages; do
        check "$where: worksheet-$lang.html is marked as ${lang/_/-}" \
            grep -q "<html lang=\"${lang/_/-}\">" "$root/share/korvelix/worksheet-$lang.html"
    done
}

echo "# install tree"
prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; die "cmake --install $build_dir"; }
echo "ok   - cmake --install into a scratch prefix"
check_files "$prefix" "install"
check_guide "$prefix" "install"

entry=$prefix/$desktop_rel
# desktop-file-validate exits with success on hints such as two main
# categories, which would list the program twice in a menu: it must say nothing.
validation=$(desktop-file-validate "$entry" 2>&1)
check "desktop-file-validate accepts the entry without a hint${validation:+ ($validation)}" \
    test -z "$validation"
# A valid entry can still point at nothing: its Exec and Icon must name what
# was installed next to it.
exec_cmd=$(desktop_key "$entry" Exec)
icon_name=$(desktop_key "$entry" Icon)
check "Exec '$exec_cmd' names the installed program" test -x "$prefix/bin/${exec_cmd%% *}"
check "Icon '$icon_name' names the installed icon" \
    test -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg"
# The launcher's menu opens the guide where the package puts it.
check "the entry offers the action \"Teacher's guide\"" \
    test "$(sed -n '/^\[Desktop Action teachers-guide\]/,/^\[/{s/^Name=//p}' "$entry")" \
    = "Teacher's guide"
guide_exec=$(sed -n '/^\[Desktop Action teachers-guide\]/,/^\[/{s/^Exec=//p}' "$entry")
check "the guide's action opens /usr/$guide_rel with xdg-open" \
    test "$guide_exec" = "xdg-open /usr/$guide_rel"
# And it opens the class view, the program's own second window.
check "the entry offers the action \"Class results\", korvelix --class" \
    test "$(sed -n '/^\[Desktop Action class-results\]/,/^\[/{s/^Name=//p;s/^Exec=//p}' "$entry" | paste -sd '|')" \
    = "Class results|korvelix --class"

# The metainfo is what a software centre lists: no error, warning, remark or
# pedantic note is accepted, except that AppStream before 1.0 does not know the
# <developer> element that has replaced <developer_name> since.
metainfo=$prefix/$metainfo_rel
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1
appstream_status=$?
sed 's/^/     /' "$scratch/appstream.log"
check "appstreamcli validates the metainfo" test $appstream_status -eq 0
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
accepted_note='^$'
case $appstream_version in
0.*) accepted_note="^I: $app_id:[0-9]+: unknown-tag developer\$" ;;
esac
notes=$(grep -E '^[EWIP]: ' "$scratch/appstream.log" | grep -Ev "$accepted_note")
check "the metainfo draws no notes under AppStream $appstream_version${notes:+ ($notes)}" \
    test -z "$notes"
check "the metainfo's id is $app_id" \
    test "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$app_id"
check "the metainfo launches the installed desktop entry" \
    test "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")" \
    = "$(basename "$desktop_rel")"

# Every language the window speaks is offered by the menu entry and listed by
# the software centre in that language too.
for lang in $languages; do
    for key in GenericName Comment Keywords; do
        check "the entry has $key[$lang]" test -n "$(desktop_key "$entry" "$key\[$lang\]")"
    done
    check "the metainfo has a summary and a description in $lang" \
        test -n "$(xmllint --xpath "string(/component/summary[@xml:lang='$lang'])" "$metainfo")" \
        -a -n "$(xmllint --xpath "string(/component/description/p[@xml:lang='$lang'])" "$metainfo")"
    check "the metainfo lists $lang among its languages" \
        test "$(xmllint --xpath "count(/component/languages/lang[.='$lang'])" "$metainfo")" = 1
done

# lexgrog reads the NAME line as whatis and apropos will.
check "the manual page is gzipped and names the program" \
    bash -c 'gzip -t "$1" && lexgrog "$1" | grep -qF "\"korvelix - "' _ "$prefix/$manual_rel"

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

# The catalogues are built into the program as Qt resources, so nothing
# installed is a .qm file: the binary's resource table names each one, in the
# UTF-16 Qt stores resource names in.
for lang in $languages; do
    check "install: the program holds the catalogue korvelix_$lang.qm" \
        bash -c 'strings -e b "$1" | grep -qx "$2"' _ "$prefix/$bin_rel" "korvelix_$lang.qm"
done
check "install: $guide_link_rel links to the guide" \
    test "$(readlink "$prefix/$guide_link_rel")" = "../../korvelix/teachers-guide.html"

# Anything else installed would be something installed by accident (a test, a
# library, a header), and what is installed is what the package holds; a
# writable directory would be a hole in every system the package lands on.
# The guide's pages and whatever they name, relative to the guide's folder.
guide_files=$(for page in "$guide_rel" $worksheet_rels; do
    page_references "$prefix/$page" | sed "s|^|$(dirname "$page")/|"
done)
expected=$(printf '%s
' "$bin_rel" "$plugin_rel" "$desktop_rel" "$icon_rel" "$metainfo_rel" "$manual_rel" \
    $copyright_and_changelog_rels "$guide_rel" $worksheet_rels "$guide_link_rel" \
    $guide_files | sort -u)
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
check "install: exactly the expected files" \
    bash -c 'diff <(echo "$1") <(echo "$2") >&2' _ "$expected" "$installed"
check "install: nothing group- or world-writable" \
    test -z "$(find "$prefix" ! -type l -perm /022)"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all package checks passed"
