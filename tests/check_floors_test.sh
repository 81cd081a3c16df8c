#!/usr/bin/env bash
# Runs the floor check, given as $1, on one-line source trees.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

expect() {
    local verdict=$1 floor=$2 header=$3 got=refused
    rm -rf "${tree:?}"/* && mkdir "$tree/$floor"
    echo "#include $header" >"$tree/$floor/file.cpp"
    "$check" "$tree" 2>/dev/null && got=allowed
    [ "$got" = "$verdict" ] || { echo "$header in $floor was $got" && exit 1; }
}

expect allowed battle '"engine/core/ref.h"'
expect allowed platform '<SDL.h>'
expect refused engine '"battle/map.h"'
expect refused combat '"ui/popup.h"'
expect refused engine '"../battle/map.h"'
expect refused engine '<sqlite3.h>'
