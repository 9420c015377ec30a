#!/bin/sh
# A new room is one more line of RoomType in protocol/rooms.h, which the formatter leaves as it is: the check that
# format keeps the others' lines still passes once it is added.
# Usage: new_room_type.sh <clang-format> <the project's folder>
set -eu
format=$1
project=$2
trial=$(mktemp -d)
trap 'rm -rf "$trial"' EXIT
cp "$project/.clang-format" "$trial/"

awk -v added=0 '
    /^struct RoomType \{$/ { inside = 1 }
    inside && /^    };$/ {
        if (previous ~ /^        [A-Za-z]+ = [0-9]+,$/) { print "        NewRoom = 99,"; added = 1 }
        inside = 0
    }
    { print; previous = $0 }
    END {
        if (!added) {
            print "rooms.h: the values of RoomType are not one a line, each with its comma" > "/dev/stderr"
            exit 1
        }
    }
' "$project/src/protocol/include/protocol/rooms.h" >"$trial/rooms.h"

"$format" --dry-run --Werror "$trial/rooms.h"
