# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
    local package missing=() elevate=()
    while read -r package; do
        [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done < <(grep -oE '^[a-z0-9][a-z0-9.+-]*' packages.txt | sort -u)
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@"
}
