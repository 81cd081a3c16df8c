#!/usr/bin/env bash
# Fails when a file includes from a floor above or beside its own, or reaches past platform/
# for SDL, SQLite or curl. Takes the source folder, src/ by default.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

declare -A height=([platform]=0 [engine]=1 [foundation]=2 [combat]=3 [ui]=3 [gamedata]=4
                   [battle]=5 [tutorial]=6 [screens]=7 [scenes]=8 [app]=9)
status=0
refuse() {
    echo "src/$1: $2" >&2
    status=1
}

while IFS=: read -r file line directive; do
    floor=${file%%/*}
    header=${directive#*[\"<]}
    header=${header%%[\">]*}
    target=${header%%/*}
    if [ -z "${height[$floor]:-}" ]; then
        refuse "$file:$line" "$floor is not a floor"
    elif [[ $header == *..* ]]; then
        refuse "$file:$line" "name $header from the top of src/"
    elif [[ $floor != platform && $header =~ ^(SDL|sqlite|curl) ]]; then
        refuse "$file:$line" "only platform may include $header"
    elif [[ -n ${height[$target]:-} && $target != "$floor" ]] && ((height[$target] >= height[$floor])); then
        refuse "$file:$line" "$floor may not include $header"
    fi
done < <(grep -rnE '^\s*#\s*include' --include='*.h' --include='*.cpp' -- *)
exit $status
