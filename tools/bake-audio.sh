# Shared by bake-music and bake-sound.
source "$(dirname "$0")/bake-common.sh"
readonly sample_rate=44100
# The highest peak in dB.
readonly ceiling=-2

# The words after `name` on a line of the source; in a score that line is a comment.
setting() {
    sed -nE "s/^(% )?$1 +//p" "$source_file"
}

# Applies the effects of the `mix` line: apply_mix IN OUT
apply_mix() {
    local effects
    read -ra effects <<<"$(setting mix)"
    sox -V1 -R "$1" "$2" highpass 30 "${effects[@]}" || fail "the mix line is not a chain of sox effects"
}

# trim_silence IN OUT
trim_silence() {
    sox -V1 "$1" "$2" norm -6 silence 1 1s -66d reverse silence 1 1s -60d fade t 0.005 reverse
}

# Writes the output, with its loudest moment at the `level` line's dB unless that would pass the ceiling: encode IN
encode() {
    local gain
    # The meter needs some time to settle on either side of a short sound.
    gain=$(sox "$1" -n pad 0.3 0.3 stats 2>&1 | awk -v level="$(setting level)" -v ceiling=$ceiling '
        /^Pk lev/ { most = ceiling - $4 }
        /^RMS Pk/ && $4 > -120 { wanted = (level == "" ? -22 : level) - $4; print wanted < most ? wanted : most }')
    [[ $gain ]] || fail "it is silent"
    # A lossy file takes over a millisecond to open, in the very frame of the tap that plays it.
    sox -V1 -R --no-dither "$1" --bits 16 "$scratch/encoded.flac" gain "$gain"
    mv "$scratch/encoded.flac" "$output"
}
