#!/usr/bin/env bash
# Draws docs/screenshot.png, the README's and the software centres' picture of
# the program, docs/screenshot-1920x1080.png, the same on a larger screen, and
# docs/pictures/, the teacher's guide's, the class view's among them, again:
# run it after a change of the program's or the class view's look.
#
# usage: tools/pictures/make-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
# The layout's fonts come with the build packages.
bash scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"
build_dir=${1:-build}
[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target readme_screenshot draw_guide_pictures class_view_screenshot -j"$(nproc)"
"$build_dir/tools/pictures/readme_screenshot" docs/screenshot.png
"$build_dir/tools/pictures/readme_screenshot" docs/screenshot-1920x1080.png 1920x1080
"$build_dir/tools/pictures/draw_guide_pictures" docs/pictures
"$build_dir/tools/pictures/class_view_screenshot" docs/pictures/class-view.png
