#!/usr/bin/env bash
# Installs what the build and every test need and makes the locales the tests
# run the program under: ./test's first step, which CI also takes alone to
# ready a fresh system while another builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
bash scripts/ensure-locales.sh "${TEST_LOCALES[@]}"
