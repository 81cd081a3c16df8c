#!/usr/bin/env bash
# The sound half of the asset build: renders one source under assets/sound/ to a WAV file.
#
#   tunes/*.abc    loop. What rings on after the last bar is mixed into the first, so the end
#                  runs into the start as if the band played on. One tempo, 4/4.
#   jingles/*.abc  play once.
#   effects/*.sox  play once. Each line `layer <sox effects>` makes a sound from nothing; the
#                  layers are added up and go through the effects of the line `mix`, which ends
#                  in `norm <peak in dB>` and so sets how loud the effect is in the game.
#                  `decay <the layer's seconds>` makes a layer die away like something struck.
set -euo pipefail -o noglob
export LC_ALL=C
[ $# -eq 3 ] || { echo "usage: $0 SOURCE SOUNDFONT OUT.wav" >&2; exit 1; }
source=$1 soundfont=$2 out=$3

readonly rate=44100 jingle_peak=-6
readonly tune_loudness=-28  # dB RMS: under the effects, and the same for every tune
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$source: $1" >&2
    exit 1
}

# These programs report a short bar or a clipped sample and carry on.
strictly() {
    local said
    said=$("$@" 2>&1) && ! grep -qiE 'warn|error' <<<"$said" || fail "$said"
}

# The same noise every build, and no dither: silence stays silent.
sox() { strictly command sox -R -D "$@"; }

perform() {
    strictly abc2midi "$source" -o "$work/score.mid"
    strictly fluidsynth -niq -r $rate -g 0.25 -O s32 -F "$work/raw.wav" "$soundfont" "$work/score.mid"
    sox "$work/raw.wav" "$work/played.wav" highpass 30
}

# Samples up to the end of the bar in which the last note starts.
loop_length() {
    local tempo
    tempo=$(sed -n 's|^Q:1/4=||p' "$source")
    [[ $tempo =~ ^[0-9]+$ ]] || fail "a tune needs one line Q:1/4=<beats a minute>"
    midi2abc -f "$work/score.mid" -mftext | awk -v tempo="$tempo" -v rate=$rate '
        /Note on/ && $1 > last { last = $1 }
        END { printf "%d", (int(last / 4) + 1) * 4 * 60 * rate / tempo }'
}

render_tune() {
    local length gain
    perform
    length=$(loop_length)
    sox "$work/played.wav" "$work/bars.wav" trim 0 "${length}s"
    sox "$work/played.wav" "$work/ring.wav" trim "${length}s" fade h 0 -0 0.3
    gain=$(command sox "$work/bars.wav" -n stats 2>&1 | awk -v goal=$tune_loudness '/^RMS lev/ { print goal - $4 }')
    sox -m -v 1 "$work/bars.wav" -v 1 "$work/ring.wav" -b 16 "$out" gain "$gain"
}

render_jingle() {
    perform
    sox "$work/played.wav" -b 16 "$out" norm $jingle_peak reverse silence 1 1s -56d fade h 0.2 reverse
}

render_effect() {
    local kind effects mix="" count=0 layers=()
    while read -r kind effects; do
        case $kind in
            layer)
                count=$((count + 1))
                layers+=(-v 0.25 "$work/$count.wav")
                sox -r $rate -c 1 -n -b 32 "$work/$count.wav" $effects
                ;;
            mix) mix=$effects ;;
            "" | \#*) ;;
            *) fail "a line starts with layer, mix or #, not with $kind" ;;
        esac
    done < <(sed -E 's/\bdecay ([0-9.]+)/fade t 0.002 \1 \1 fade t 0 \1 \1 fade t 0 \1 \1/' "$source")
    [ $count -gt 0 ] && [ -n "$mix" ] || fail "a recipe needs a layer and a mix"
    [ $count -eq 1 ] || layers=(-m "${layers[@]}")
    sox "${layers[@]}" -b 16 "$out" highpass 30 lowpass 9000 fade h 0.001 -0 0.008 $mix
}

case $source in
    */tunes/*.abc) render_tune ;;
    */jingles/*.abc) render_jingle ;;
    */effects/*.sox) render_effect ;;
    *) fail "not a tune, a jingle or an effect" ;;
esac
