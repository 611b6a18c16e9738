#!/usr/bin/env bash
# Makes, with localedef from Debian's locales package, whichever of the named
# locales the C library does not have yet: the tests run the program under the
# locales of the languages it speaks, as the pupils' desktops run it. Only
# these few are made, not the whole of locales-all.
#
#   scripts/ensure-locales.sh de_DE.UTF-8 pl_PL.UTF-8 …   (as root, or through sudo)
set -euo pipefail
has() { locale -a 2>/dev/null | grep -qix "${1/.UTF-8/.utf8}"; }
missing=()
for name in "$@"; do
    has "$name" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
for name in "${missing[@]}"; do
    echo "Making the locale $name"
    "${sudo[@]}" localedef -i "${name%.UTF-8}" -f UTF-8 "$name"
done
