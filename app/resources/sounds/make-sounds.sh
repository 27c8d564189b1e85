#!/usr/bin/env bash
# Makes the application's own sound files with sox: short mono 16-bit WAVs at 22.05 kHz, each
# normalised to -3 dBFS and cut to its declared length. Run it again after changing a sound;
# the results are committed next to this script and embedded through sounds.qrc.
#
#   app/resources/sounds/make-sounds.sh [OUTPUT_FOLDER]
#
# The output is the same on every run: noise comes from sox's repeatable mode and no dither
# is added.
set -euo pipefail

out=${1:-$(cd "$(dirname "$0")" && pwd)}
work=$(mktemp -d -t orvane-sounds.XXXXXX)
trap 'rm -rf "$work"' EXIT

rate=22050
fmt=(-r "$rate" -c 1 -b 16)
n=0

# seg DURATION SYNTH-AND-EFFECTS... : one piece of a sound, appended to the current list.
seg() {
    local len=$1
    shift
    n=$((n + 1))
    local f
    f=$(printf '%s/seg%03d.wav' "$work" "$n")
    sox -R -D -n "${fmt[@]}" "$f" synth "$len" "$@"
    parts+=("$f")
}

# rest DURATION: silence between pieces.
rest() {
    n=$((n + 1))
    local f
    f=$(printf '%s/seg%03d.wav' "$work" "$n")
    sox -R -D -n "${fmt[@]}" "$f" trim 0 "$1"
    parts+=("$f")
}

# begin: starts a new sound.
begin() { parts=(); }

# finish NAME LENGTH: joins the pieces, normalises, and cuts or pads to exactly LENGTH seconds
# with a short fade at the end so nothing clicks.
finish() {
    local name=$1 len=$2
    local joined=$work/joined.wav
    if [ ${#parts[@]} -eq 1 ]; then
        cp "${parts[0]}" "$joined"
    else
        sox -R -D "${parts[@]}" "$joined"
    fi
    sox -R -D "$joined" "${fmt[@]}" "$work/loud.wav" gain -n -3
    # Trimming may end the flow before the padding is reached; sox warns about that, harmlessly.
    sox -V1 -R -D "$work/loud.wav" "${fmt[@]}" "$out/$name.wav" pad 0 0.1 trim 0 "$len" \
        fade t 0 "$len" 0.03
}

# A struck bar: a sine and its fourth harmonic, dying away quickly.
bar() { seg "$1" sine "$2" sine mix "$3" fade q 0.003 "$1" "$(awk -v d="$1" 'BEGIN { print d - 0.01 }')"; }

# --- event sounds ---------------------------------------------------------------------------

# Marimba: three rising struck notes.
begin
bar 0.16 C5 C7
bar 0.16 E5 E7
bar 0.40 G5 G7
finish work_start 0.72

# Kalimba: two plucked notes falling gently.
begin
seg 0.30 pluck D5 fade q 0.002 0.30 0.25
seg 0.55 pluck A4 fade q 0.002 0.55 0.50
finish rest_start 0.85

# Rising bells: four bell tones climbing.
begin
# Each bell: its fundamental and the inharmonic partial near 2.76 times it.
for pair in 440:1214 554:1530 659:1819; do
    seg 0.18 sine "${pair%:*}" sine mix "${pair#*:}" fade q 0.003 0.18 0.15
done
seg 0.60 sine 880 sine mix 2429 fade q 0.003 0.60 0.55
finish health_start 1.14

# Success: a short rise ending on a held major third.
begin
bar 0.14 G5 G7
seg 0.70 sine C6 sine mix E6 fade q 0.004 0.70 0.62
finish health_done 0.84

# Blocked: two low muted buzzes.
begin
seg 0.12 square 196 lowpass 900 fade q 0.004 0.12 0.05
rest 0.06
seg 0.16 square 185 lowpass 900 fade q 0.004 0.16 0.08
finish blocked 0.34

# End of the timeline: three falling struck notes.
begin
bar 0.18 G5 G7
bar 0.18 E5 E7
bar 0.60 C5 C7
finish session_end 0.96

# --- further start sounds -------------------------------------------------------------------

# Singing bowl: a low tone with a slow beat, fading over more than a second.
begin
seg 1.60 sine 432 sine mix 437 sine mix 1190 tremolo 4 30 fade q 0.08 1.60 1.40
finish start_bell 1.60

# Gong: a deep tone with clashing upper partials, swelling slowly.
begin
seg 1.60 sine 98 sine mix 147 sine mix 233 sine mix 395 sine mix 529 tremolo 2.5 25 \
    fade q 0.01 1.60 1.50
finish start_gong 1.60

# Wind chime: quick high plucks, then ringing out.
begin
for note in E6 B6 G6 D7; do
    seg 0.10 pluck "$note"
done
seg 0.70 pluck A6 fade q 0.002 0.70 0.65
finish start_chime 1.10

# Piano: a broken chord of plucked strings, low to high.
begin
seg 0.14 pluck C4
seg 0.14 pluck E4
seg 0.70 pluck G4 fade q 0.002 0.70 0.65
finish start_piano 0.98

# Digital beep: three short square beeps.
begin
seg 0.07 square 1760 fade 0.003 0.07 0.01
rest 0.06
seg 0.07 square 1760 fade 0.003 0.07 0.01
rest 0.06
seg 0.12 square 2093 fade 0.003 0.12 0.02
finish start_digital 0.38

# Birds: chirps sweeping up and down.
begin
seg 0.09 sine 2600-3800 fade q 0.01 0.09 0.04
rest 0.05
seg 0.09 sine 2800-4200 fade q 0.01 0.09 0.04
rest 0.14
seg 0.14 sine 4000-2500 fade q 0.01 0.14 0.06
rest 0.05
seg 0.08 sine 3000-4400 fade q 0.01 0.08 0.04
finish start_birds 0.64

# Ocean wave: filtered noise swelling and falling back.
begin
seg 1.60 brownnoise lowpass 1200 fade h 0.70 1.60 0.85
finish start_waves 1.60

# Coffee pour: band-passed noise trembling like a stream.
begin
seg 1.20 pinknoise bandpass 900 400 tremolo 18 40 fade q 0.10 1.20 0.30
finish start_pour 1.20

# Coach whistle: a high trilling tone, twice.
begin
seg 0.22 sine 2900 tremolo 32 70 fade q 0.01 0.22 0.03
rest 0.06
seg 0.42 sine 2900 tremolo 32 70 fade q 0.01 0.42 0.08
finish start_whistle 0.70

# Drum roll: quickening noise hits ending on a louder one.
begin
for gap in 0.09 0.08 0.07 0.06 0.05 0.05 0.04 0.04; do
    seg 0.03 whitenoise lowpass 2500 fade q 0 0.03 0.025 gain -8
    rest "$gap"
done
seg 0.40 whitenoise sine mix 80 lowpass 1800 fade q 0 0.40 0.38
finish start_drum 1.12
