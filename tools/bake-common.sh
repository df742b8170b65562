# Shared by the bake-* scripts, which are all called as: bake-x SOURCE OUTPUT [DEPFILE]
set -euo pipefail
export LC_ALL=C

source_file=$1
output=$2
depfile=${3:-/dev/null}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$(dirname "$output")"

fail() {
    echo "$source_file: $*" >&2
    exit 1
}

# Tells the build which files the output was made from, besides its source.
depends_on() {
    local file line="${output// /\\ }:"
    for file in "$source_file" "$@"; do line+=" ${file// /\\ }"; done
    echo "$line" >"$depfile"
}
depends_on
