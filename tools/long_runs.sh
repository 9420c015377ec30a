#!/usr/bin/env bash
# The endurance tests at the length that CI has no time for: a million mangled packets (nine handlers), an hour of
# mangled web answers and ten hours of a random player, each on the stepped clock. Each prints its figures.
# Needs a default build. GAMEHALL_SEED chooses another run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../build"
GAMEHALL_HOSTILE_PACKETS=112000 ./endurance-tests --gtest_filter='HostilePeer.*'
GAMEHALL_HOSTILE_SECONDS=3600 ./endurance-tests --gtest_filter='HostileWeb.*'
GAMEHALL_RANDOM_HOURS=10 ./endurance-tests --gtest_filter='RandomPlay.*'
