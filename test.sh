#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest.
# PRESET=asan or PRESET=tsan runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh
install_packages
build "${PRESET:-default}"
ctest --preset "${PRESET:-default}" --parallel "$(nproc)" "$@"
