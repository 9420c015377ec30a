#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source tools/setup.sh
    install_packages
    build default gamehall
)
exec "$root/build/gamehall" "$@"
