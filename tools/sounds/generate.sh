#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Builds the WAV files of Sonido/ and Sonido/CREDITS.md from tools/sounds/sounds.tsv.
#
#   bash tools/sounds/generate.sh                     # rebuild every file
#   bash tools/sounds/generate.sh Gups.wav Oou.wav    # rebuild only these (stale files are kept)
#   bash tools/sounds/generate.sh --refresh-sources   # copy sources/ again from the packages, then rebuild
#   bash tools/sounds/generate.sh --check             # only check Sonido/ against the table and the
#                                                     # much-sound rule of more= (no sox needed)
#   SONIDO_DIR=/tmp/x bash tools/sounds/generate.sh   # write somewhere else
#
# Needs espeak-ng and sox with Ogg Vorbis input (tools/sounds/install-tools.sh).
#
# sounds.tsv has one row per file, tab-separated, "-" for an empty field, "#" for a comment line:
#   name         the file name in Sonido/ (UTF-8, NFC)
#   kind         speech | animal | effect
#   source       say:TEXT      spoken by espeak-ng with the voice es-419
#                file:PATH     a recording under tools/sounds/sources/
#                synth:ID      a recipe of this script (the function fx_ID below)
#   licence      SPDX identifier of the resulting file
#   params       space-separated key=value settings:
#                  any:   level=DBFS  peak level, in place of the default of the kind (below)
#                         more=NAME  this is the "much sound" of which NAME is the "little sound": it must
#                         be heard as more sound, so it is no shorter and at least as loud as NAME, both
#                         over the whole sound and over its loudest 0.1 s (RMS); the build and --check
#                         fail otherwise. Peak levels alone do not give this: three layers normalised to
#                         one peak are quieter than one.
#                  say:   rate=WORDS_PER_MINUTE (145, at least 80)  pitch=0..99 (62)
#                         stretch=FACTOR  makes the spoken word FACTOR times longer, same pitch
#                  file:  trim=START,LENGTH  fadeout=SECONDS (0.05)
#                         layers=SPEED@DELAY,...  mixes copies of the cut recording, each played
#                         SPEED times faster (higher) and starting DELAY seconds later
#   description  what the sound is, for people and for CREDITS.md
#
# Every file is written as RIFF/WAVE PCM, 16-bit, mono, 22050 Hz, with a 44-byte header, and is
# peak-normalised (speech and animals to -1 dBFS, effects to -3 dBFS, unless level= says otherwise).
#
# A file tools/sounds/recorded/<name> (a human recording, any format sox reads) replaces the
# generated sound of that name; it is converted to the same format and level.
#
# SOX_OPTS=-R makes sox's dither and noise generators repeatable: with the same versions of
# sox and espeak-ng, two runs give byte-identical files.

set -euo pipefail
export SOX_OPTS=-R
export LC_ALL=C.UTF-8

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
table=$here/sounds.tsv
sources=$here/sources
recorded=$here/recorded
out=${SONIDO_DIR:-$root/Sonido}

RATE=22050
VOICE=es-419
SPEECH_RATE=145
SPEECH_PITCH=62

die() {
    echo "generate.sh: $*" >&2
    exit 1
}

# ---------------------------------------------------------------------------------------------
# Refreshing the copies of third-party recordings

refresh_sources() {
    local file package path version
    while IFS=$'\t' read -r file package path version; do
        [[ -z $file || $file == \#* ]] && continue
        [[ -f $path ]] || die "$path missing: install $package (tools/sounds/install-tools.sh)"
        local installed
        installed=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || true)
        if [[ $installed != "$version" ]]; then
            echo "generate.sh: $package is $installed here, sources/origins.tsv says $version" >&2
        fi
        mkdir -p "$(dirname "$sources/$file")"
        cp "$path" "$sources/$file"
    done <"$sources/origins.tsv"
    echo "generate.sh: sources/ refreshed"
}

# ---------------------------------------------------------------------------------------------
# Scratch files and small building blocks

# Scratch audio is 32-bit float, mono, at twice the output rate: synthesis aliases less, and
# nothing is dithered until the final conversion. N is the same format for sox's null input.
WORK_RATE=44100
S=(-r "$WORK_RATE" -c 1 -e floating-point -b 32)
N=(-r "$WORK_RATE" -c 1 -n)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
n_scratch=0

# new VAR...: sets each named variable to the path of a fresh scratch file
new() {
    local var_
    for var_ in "$@"; do
        n_scratch=$((n_scratch + 1))
        printf -v "$var_" '%s' "$work/s$n_scratch.wav"
    done
}

# tone OUT SECONDS TYPE FREQ [EFFECT...]: one synthesised voice (TYPE and FREQ as sox synth)
tone() {
    local dst=$1 len=$2 type=$3 freq=$4
    shift 4
    sox "${N[@]}" "${S[@]}" "$dst" synth "$len" "$type" "$freq" "$@"
}

# noise OUT SECONDS COLOUR [EFFECT...]: a burst of whitenoise, pinknoise or brownnoise
noise() {
    local dst=$1 len=$2 colour=$3
    shift 3
    sox "${N[@]}" "${S[@]}" "$dst" synth "$len" "$colour" "$@"
}

# gap OUT SECONDS: silence
gap() {
    sox "${N[@]}" "${S[@]}" "$1" trim 0 "$2"
}

# mix OUT IN... [-- EFFECT...]: the inputs played together (sox scales each by 1/n), then the effects
mix() {
    local dst=$1
    shift
    local inputs=() effects=()
    while (($#)) && [[ $1 != -- ]]; do
        inputs+=("$1")
        shift
    done
    (($#)) && shift
    effects=("$@")
    if ((${#inputs[@]} == 1)); then
        sox "${inputs[0]}" "${S[@]}" "$dst" "${effects[@]}"
        return
    fi
    if ((${#effects[@]} == 0)); then
        sox -m "${inputs[@]}" "${S[@]}" "$dst"
        return
    fi
    local mixed
    new mixed
    sox -m "${inputs[@]}" "${S[@]}" "$mixed"
    sox "$mixed" "${S[@]}" "$dst" "${effects[@]}"
}

# fx IN OUT EFFECT...: IN through sox effects into OUT
fx() {
    local src=$1 dst=$2
    shift 2
    sox "$src" "${S[@]}" "$dst" "$@"
}

# chain OUT IN...: the inputs one after the other
chain() {
    local dst=$1
    shift
    sox "$@" "${S[@]}" "$dst"
}

# finish IN OUT LEVEL: the delivered format, peak-normalised to LEVEL dBFS
finish() {
    sox "$1" -r "$RATE" -c 1 -e signed-integer -b 16 "$2" channels 1 gain -6 rate -v "$RATE" gain -n "$3"
}

# ---------------------------------------------------------------------------------------------
# Synthesis recipes (ours). Each fx_ID writes its sound to the scratch file given as $1.
# Frequencies written %N are N semitones from A 440 Hz.

# Soft rising bloop: a right answer, a turned card.
fx_gups() {
    local a b
    new a b
    tone "$a" 0.17 sine 230/820 fade h 0.004 0.17 0.11
    tone "$b" 0.17 sine 460/1640 fade h 0.004 0.17 0.13 vol 0.25
    mix "$1" "$a" "$b" -- lowpass 3000
}

# "Uh-oh": a short tone and a longer, lower one that sinks a little: a wrong answer.
fx_oou() {
    local a b g
    new a b g
    tone "$a" 0.20 triangle %2 vol 0.7 lowpass 1400 tremolo 6 15 fade h 0.02 0.20 0.05
    gap "$g" 0.06
    tone "$b" 0.42 triangle %-3/%-6 vol 0.7 lowpass 1100 tremolo 5 20 fade h 0.02 0.42 0.25
    chain "$1" "$a" "$g" "$b"
}

# Bright bell ping: a pair of cards is found. Inharmonic partials decaying at different rates.
fx_pingg() {
    local p1 p2 p3 p4
    new p1 p2 p3 p4
    tone "$p1" 0.90 sine %24 fade l 0.002 0.90 0.88
    tone "$p2" 0.90 sine %36 fade l 0.002 0.90 0.70 vol 0.45
    tone "$p3" 0.50 sine 4858 fade l 0.002 0.50 0.48 vol 0.30
    tone "$p4" 0.25 sine 7200 fade l 0.001 0.25 0.24 vol 0.15
    mix "$1" "$p1" "$p2" "$p3" "$p4"
}

# Short wooden tock: the two cards of a wrong pair turn back.
fx_clic() {
    local a b
    new a b
    tone "$a" 0.07 sine 1050/850 fade l 0.001 0.07 0.068
    noise "$b" 0.015 whitenoise bandpass 2500 1.5q fade l 0 0.015 0.014 pad 0 0.055 vol 0.6
    mix "$1" "$a" "$b" -- pad 0 0.02
}

# Ball-point pen click-clack: a window opens, a picture is picked.
fx_clickpen() {
    local a b
    new a b
    noise "$a" 0.012 whitenoise bandpass 3200 2q fade l 0 0.012 0.011
    noise "$b" 0.012 whitenoise bandpass 4500 2q fade l 0 0.012 0.011 vol 0.8 pad 0.075
    mix "$1" "$a" "$b" -- pad 0 0.03
}

# Two quick rising blips: restart, next or previous level, the circle game's clock.
fx_clickvolver() {
    local a b g
    new a b g
    tone "$a" 0.035 sine 880 fade h 0.003 0.035 0.02
    gap "$g" 0.02
    tone "$b" 0.05 sine 1320 fade h 0.003 0.05 0.035
    chain "$1" "$a" "$g" "$b"
}

# Two falling blips with a soft whoosh under them: a window closes.
fx_clicksalir() {
    local a b g t w
    new a b g t w
    tone "$a" 0.045 triangle 1320 fade h 0.003 0.045 0.03
    gap "$g" 0.025
    tone "$b" 0.09 triangle 880/700 fade h 0.003 0.09 0.07
    chain "$t" "$a" "$g" "$b"
    noise "$w" 0.16 pinknoise lowpass 1800 fade h 0.03 0.16 0.12 vol 0.25
    mix "$1" "$t" "$w"
}

# Cork pop: a shape is chosen.
fx_clickpop() {
    local a b
    new a b
    tone "$a" 0.07 sine 1300/260 fade l 0.001 0.07 0.06
    noise "$b" 0.01 whitenoise vol 0.25 highpass 1500 fade l 0 0.01 0.009
    mix "$1" "$a" "$b" -- pad 0 0.03
}

# Balloon pop: a sharp burst with a low thump.
fx_plop() {
    local a b
    new a b
    noise "$a" 0.16 whitenoise lowpass 6000 fade l 0 0.16 0.155
    tone "$b" 0.12 sine 160/55 fade l 0.001 0.12 0.11
    mix "$1" "$a" "$b" -- pad 0 0.03
}

# Bubbly gulp "grup": a pick of the joining games is accepted.
fx_grup() {
    local a b g
    new a b g
    tone "$a" 0.13 sine 190/380 tremolo 38 80 fade h 0.005 0.13 0.04
    gap "$g" 0.015
    tone "$b" 0.05 sine 760/980 fade h 0.002 0.05 0.035
    chain "$1" "$a" "$g" "$b"
}

# pluck_run OUT SPACING FIRST_SEMITONE STEP...: a harp glissando, one plucked string per step
pluck_run() {
    local dst=$1 spacing=$2 note=$3
    shift 3
    local notes=() i=0 f delay step
    for step in 0 "$@"; do
        note=$((note + step))
        new f
        delay=$(awk -v i="$i" -v s="$spacing" 'BEGIN { printf "%.4f", i * s }')
        tone "$f" 1.1 pluck "%$note" 0 0 60 fade l 0 1.1 1.0 pad "$delay"
        notes+=("$f")
        i=$((i + 1))
    done
    mix "$dst" "${notes[@]}" -- lowpass 4500 trim 0 -0.15 fade t 0 -0 0.3
}

# Major scale steps: two octaves and one note.
MAJOR=(2 2 1 2 2 2 1 2 2 1 2 2 2 1 2)

# One harp glissando: the little sound of the harp level.
fx_harp1() {
    pluck_run "$1" 0.055 -9 "${MAJOR[@]}"
}

# Three harps together, in three registers and slightly apart: the much sound.
fx_harp3() {
    local a b c
    new a b c
    pluck_run "$a" 0.055 -9 "${MAJOR[@]}"
    pluck_run "$b" 0.050 -21 "${MAJOR[@]}"
    pluck_run "$c" 0.060 -2 "${MAJOR[@]}"
    local b2 c2
    new b2 c2
    fx "$b" "$b2" pad 0.14
    fx "$c" "$c2" pad 0.28
    mix "$1" "$a" "$b2" "$c2"
}

# Magic-wand sparkle, the welcome sound: a fast rising run of bright bells over a shimmer.
fx_wand() {
    local notes=() i=0 f delay
    for note in 3 5 8 10 12 15 17 20 22 24 27 29 32 34 36 39 41 44; do
        new f
        delay=$(awk -v i="$i" 'BEGIN { printf "%.4f", i * 0.055 }')
        tone "$f" 0.45 sine "%$note" fade l 0.002 0.45 0.43 pad "$delay"
        notes+=("$f")
        i=$((i + 1))
    done
    local run shimmer
    new run shimmer
    mix "$run" "${notes[@]}"
    noise "$shimmer" 1.3 whitenoise vol 0.08 highpass 6000 tremolo 17 90 fade h 0.4 1.3 0.6
    local sparkle
    new sparkle
    mix "$sparkle" "$run" "$shimmer" -- pad 0 0.4 reverb 40 50 60
    fx "$sparkle" "$1" trim 0 1.6 fade t 0 -0 0.3
}

# Wolf howl: a rising, held and falling glide of a soft, slightly breathy tone.
fx_howl() {
    local a b c
    new a b c
    tone "$a" 2.0 triangle 400 lowpass 1500
    tone "$b" 2.0 sine 800 vol 0.2
    noise "$c" 2.0 pinknoise bandpass 700 1q vol 0.05
    local glide
    new glide
    mix "$glide" "$a" "$b" "$c" -- bend 0.05,900,0.5 0.6,-1300,0.8 tremolo 5 15 fade h 0.3 -0 0.6
    fx "$glide" "$1" pad 0 0.4 reverb 35 50 70
}

# Eagle screech: two harsh, falling cries.
fx_eagle() {
    local a b g
    new a b g
    tone "$a" 0.55 sawtooth 2300 vol 0.3 bend 0,250,0.08 0.04,-700,0.42 bandpass 2600 1.2q \
        tremolo 55 45 overdrive 6 fade h 0.03 0.55 0.25
    gap "$g" 0.12
    tone "$b" 0.70 sawtooth 2400 vol 0.3 bend 0,300,0.1 0.05,-900,0.54 bandpass 2600 1.2q \
        tremolo 55 45 overdrive 6 fade h 0.03 0.70 0.35
    local both
    new both
    chain "$both" "$a" "$g" "$b"
    fx "$both" "$1" pad 0 0.25 reverb 20 50 40
}

# Parrot: a raspy squawk, then a shrill "¡Hola!".
fx_parrot() {
    local sq g said hola
    new sq g hola
    said=$work/parrot-espeak.wav
    tone "$sq" 0.32 sawtooth 900 vol 0.3 bend 0,500,0.1 0.02,-800,0.19 tremolo 45 90 \
        bandpass 1600 1q overdrive 12 fade h 0.01 0.32 0.12
    gap "$g" 0.12
    espeak-ng -v "$VOICE" -s 160 -p 99 -w "$said" "¡Hola!"
    sox "$said" "${S[@]}" "$hola" gain -3 rate -v "$WORK_RATE" \
        silence 1 0.005 -60d reverse silence 1 0.005 -60d reverse pitch 500 highpass 400
    chain "$1" "$sq" "$g" "$hola"
}

# ---------------------------------------------------------------------------------------------
# The three kinds of source

# make_say TEXT OUT PARAM...
make_say() {
    local text=$1 dst=$2
    shift 2
    local rate=$SPEECH_RATE pitch=$SPEECH_PITCH stretch=() kv
    for kv in "$@"; do
        case $kv in
            rate=*) rate=${kv#*=} ;;
            pitch=*) pitch=${kv#*=} ;;
            stretch=*) stretch=(tempo -s "$(awk -v f="${kv#*=}" 'BEGIN { printf "%.4f", 1 / f }')") ;;
            *) die "unknown speech setting '$kv'" ;;
        esac
    done
    local said=$work/espeak.wav word
    new word
    espeak-ng -v "$VOICE" -s "$rate" -p "$pitch" -w "$said" "$text"
    sox "$said" "${S[@]}" "$word" gain -3 rate -v "$WORK_RATE" \
        silence 1 0.005 -60d reverse silence 1 0.005 -60d reverse "${stretch[@]}"
    fx "$word" "$dst" fade t 0.005 -0 0.01 pad 0.03 0.06
}

# make_file PATH OUT PARAM...
make_file() {
    local src=$sources/$1 dst=$2
    shift 2
    [[ -f $src ]] || die "missing source $src (generate.sh --refresh-sources)"
    local trim=() fadeout=0.05 layers="" kv
    for kv in "$@"; do
        case $kv in
            trim=*)
                local t=${kv#*=}
                trim=(trim "${t%,*}" "${t#*,}")
                ;;
            fadeout=*) fadeout=${kv#*=} ;;
            layers=*) layers=${kv#*=} ;;
            *) die "unknown recording setting '$kv'" ;;
        esac
    done
    local cut
    new cut
    sox "$src" "${S[@]}" "$cut" channels 1 gain -3 rate -v "$WORK_RATE" "${trim[@]}" fade t 0.005 -0 "$fadeout"
    if [[ -z $layers ]]; then
        mv "$cut" "$dst"
        return
    fi
    local parts=() layer speed delay f
    IFS=, read -r -a layer_list <<<"$layers"
    for layer in "${layer_list[@]}"; do
        speed=${layer%@*} delay=${layer#*@}
        new f
        sox "$cut" "${S[@]}" "$f" speed "$speed" rate -v "$WORK_RATE" pad "$delay"
        parts+=("$f")
    done
    mix "$dst" "${parts[@]}"
}

# make_synth ID OUT
make_synth() {
    declare -F "fx_$1" >/dev/null || die "no recipe fx_$1"
    "fx_$1" "$2"
}

# ---------------------------------------------------------------------------------------------
# Reading the table

names=() kinds=() srcs=() licences=() params=() descs=()
declare -A row_of=()

read_table() {
    LC_ALL=C grep -qP '\xcc[\x80-\xbf]|\xcd[\x80-\xaf]' "$table" &&
        die "$table holds combining accents: write names and texts in NFC"
    declare -A seen=()
    local name kind source licence param desc extra line=0
    while IFS= read -r row; do
        line=$((line + 1))
        [[ -z $row || $row == \#* ]] && continue
        IFS=$'\t' read -r name kind source licence param desc extra <<<"$row"
        [[ -n $desc && -z $extra ]] || die "sounds.tsv:$line: expected 6 tab-separated fields"
        [[ $name == *.wav && $name != */* ]] || die "sounds.tsv:$line: bad file name '$name'"
        case $kind in speech | animal | effect) ;; *) die "sounds.tsv:$line: bad kind '$kind'" ;; esac
        case $source in say:?* | file:?* | synth:?*) ;; *) die "sounds.tsv:$line: bad source '$source'" ;; esac
        local key=${name,,}
        [[ -z ${seen[$key]:-} ]] || die "sounds.tsv:$line: '$name' repeats '${seen[$key]}' (names ignore case)"
        seen[$key]=$name
        row_of[$name]=${#names[@]}
        names+=("$name") kinds+=("$kind") srcs+=("$source") licences+=("$licence")
        params+=("$param") descs+=("$desc")
    done <"$table"
}

# ---------------------------------------------------------------------------------------------
# Building

build_one() {
    local i=$1 dst=$2
    local name=${names[$i]} kind=${kinds[$i]} source=${srcs[$i]} param=${params[$i]}
    local level=-1
    [[ $kind == effect ]] && level=-3
    local settings=() all=() kv
    [[ $param != - ]] && read -r -a all <<<"$param"
    for kv in "${all[@]}"; do
        if [[ $kv == level=* ]]; then
            level=${kv#level=}
        elif [[ $kv == more=* ]]; then
            continue
        else
            settings+=("$kv")
        fi
    done
    if [[ -f $recorded/$name ]]; then
        finish "$recorded/$name" "$dst" "$level"
        echo "recorded  $name"
        return
    fi
    local raw
    new raw
    case $source in
        say:*) make_say "${source#say:}" "$raw" "${settings[@]}" ;;
        file:*) make_file "${source#file:}" "$raw" "${settings[@]}" ;;
        synth:*) make_synth "${source#synth:}" "$raw" ;;
    esac
    finish "$raw" "$dst" "$level"
}

check_one() {
    local f=$1 info
    info=$(soxi -t "$f")/$(soxi -r "$f")/$(soxi -c "$f")/$(soxi -b "$f")/$(soxi -e "$f")
    [[ $info == "wav/$RATE/1/16/Signed Integer PCM" ]] || die "$f: unexpected format $info"
}

# check_folder: Sonido/ holds exactly the table's files and CREDITS.md, each a plain PCM WAV of the delivered
# format, and every "much sound" (more=NAME) is heard as more sound than its little sound NAME: check_folder.py
# beside this script measures them (no sox: CI runs it).
check_folder() {
    local i kv pairs=()
    for i in "${!names[@]}"; do
        [[ ${params[$i]} == - ]] && continue
        for kv in ${params[$i]}; do
            [[ $kv == more=* ]] || continue
            [[ -n ${row_of[${kv#more=}]:-} ]] || die "${names[$i]}: more=${kv#more=} is not a row of the table"
            pairs+=("${kv#more=}:${names[$i]}")
        done
    done
    python3 "$here/check_folder.py" "$out" "$RATE" "${pairs[*]}" "${names[@]}" || die "$out does not match $table"
}

# ---------------------------------------------------------------------------------------------
# CREDITS.md

md_escape() {
    local s=${1//|/\\|}
    printf '%s' "$s"
}

# Markdown backticks in single quotes are meant literally.
# shellcheck disable=SC2016
write_credits() {
    local dst=$1 i
    local espeak_version sox_version
    espeak_version=$(espeak-ng --version | sed -n 's/.*text-to-speech: *\([^ ]*\).*/\1/p')
    sox_version=$(sox --version | sed -n 's/.*SoX v\(.*\)/\1/p')
    local tux_version fd_version
    tux_version=$(awk -F'\t' '$2 == "tuxpaint-stamps-default" { print $4; exit }' "$sources/origins.tsv")
    fd_version=$(awk -F'\t' '$2 == "sound-theme-freedesktop" { print $4; exit }' "$sources/origins.tsv")
    {
        echo '<!-- SPDX-License-Identifier: GPL-2.0-or-later -->'
        echo '# Sounds of the `Sonido` folder: sources and licences'
        echo
        echo "Written by \`tools/sounds/generate.sh\` from \`tools/sounds/sounds.tsv\`: change those, not this file."
        echo
        echo "All ${#names[@]} files are RIFF/WAVE PCM, 16-bit, mono, $RATE Hz. Every one of them is distributed under the"
        echo 'GNU General Public License, version 2 or (at your option) any later version (SPDX'
        echo '`GPL-2.0-or-later`); the text of version 2 is in `LICENSES/GPL-2.0.txt` at the root of the repository.'
        echo 'They come from four sources, listed below.'
        echo
        echo "## Speech: eSpeak NG, voice \`$VOICE\`"
        echo
        echo "Spoken by the speech synthesizer eSpeak NG $espeak_version (Debian package \`espeak-ng\`) with its voice"
        echo "\`$VOICE\`, \"Spanish (Latin America)\", at $SPEECH_RATE words a minute and pitch $SPEECH_PITCH of 99 unless the"
        echo 'table says otherwise; the silence before and after the word was cut with SoX. eSpeak NG itself'
        echo '(GPL-3.0-or-later; Copyright Jonathan Duddington, Reece H. Dunn and the eSpeak NG contributors) only'
        echo 'made these files and is not part of the program. The files: Copyright the Menú Vostremi developers,'
        echo 'GPL-2.0-or-later. A human recording placed in `tools/sounds/recorded/` replaces any of them.'
        echo
        echo '| File | Spoken text | Settings |'
        echo '|---|---|---|'
        for i in "${!names[@]}"; do
            [[ ${srcs[$i]} == say:* && ! -f $recorded/${names[$i]} ]] || continue
            local p=${params[$i]}
            [[ $p == - ]] && p=''
            printf '| %s | %s | %s |\n' "${names[$i]}" "$(md_escape "${srcs[$i]#say:}")" "$p"
        done
        echo
        echo '## Animal calls and drums: Tux Paint stamps'
        echo
        echo "Recordings from the Debian package \`tuxpaint-stamps-default\` $tux_version (the stamps of the drawing"
        echo 'program Tux Paint). Copyright 2002-2022 Bill Kendrick, as the copyright file of the package says for'
        echo 'all its files. Licence: GPL-2; that file grants version 2 of the GNU GPL "or (at your option) any later'
        echo 'version".'
        echo 'The original Ogg Vorbis files and that copyright file are kept unchanged in'
        echo '`tools/sounds/sources/tuxpaint-stamps/`; `generate.sh` converts them (mono, resampled, cut where the'
        echo 'table says, faded, normalised; the three drums mix three copies at different speeds).'
        echo
        echo '| File | Recording | Changes | Sound |'
        echo '|---|---|---|---|'
        for i in "${!names[@]}"; do
            [[ ${srcs[$i]} == file:tuxpaint-stamps/* && ! -f $recorded/${names[$i]} ]] || continue
            local p=${params[$i]}
            [[ $p == - ]] && p=''
            printf '| %s | %s | %s | %s |\n' "${names[$i]}" "${srcs[$i]#file:tuxpaint-stamps/}" "$p" \
                "$(md_escape "${descs[$i]}")"
        done
        echo
        echo '## Telephone: freedesktop sound theme'
        echo
        echo "\`phone-incoming-call.oga\` from the Debian package \`sound-theme-freedesktop\` $fd_version. Copyright Damien"
        echo 'Sandras. Licence: GPL-2.0-or-later. The original file and the copyright file of the package are kept in'
        echo '`tools/sounds/sources/sound-theme-freedesktop/`.'
        echo
        echo '| File | Changes | Sound |'
        echo '|---|---|---|'
        for i in "${!names[@]}"; do
            [[ ${srcs[$i]} == file:sound-theme-freedesktop/* && ! -f $recorded/${names[$i]} ]] || continue
            local p=${params[$i]}
            [[ $p == - ]] && p=''
            printf '| %s | %s | %s |\n' "${names[$i]}" "$p" "$(md_escape "${descs[$i]}")"
        done
        echo
        echo '## Synthesised with SoX'
        echo
        echo "Made by the recipes \`fx_<recipe>\` of \`tools/sounds/generate.sh\` with SoX $sox_version (the parrot also says"
        echo "\"¡Hola!\" through eSpeak NG, voice \`$VOICE\`). Copyright the Menú Vostremi developers, GPL-2.0-or-later."
        echo
        echo '| File | Recipe | Sound |'
        echo '|---|---|---|'
        for i in "${!names[@]}"; do
            [[ ${srcs[$i]} == synth:* && ! -f $recorded/${names[$i]} ]] || continue
            printf '| %s | %s | %s |\n' "${names[$i]}" "${srcs[$i]#synth:}" "$(md_escape "${descs[$i]}")"
        done
        local any=0
        for i in "${!names[@]}"; do
            [[ -f $recorded/${names[$i]} ]] && any=1
        done
        if ((any)); then
            echo
            echo '## Human recordings'
            echo
            echo 'Recorded for this program and kept in `tools/sounds/recorded/`. Copyright the Menú Vostremi'
            echo 'developers, GPL-2.0-or-later.'
            echo
            echo '| File | Sound |'
            echo '|---|---|'
            for i in "${!names[@]}"; do
                [[ -f $recorded/${names[$i]} ]] || continue
                printf '| %s | %s |\n' "${names[$i]}" "$(md_escape "${descs[$i]}")"
            done
        fi
    } >"$dst"
}

# ---------------------------------------------------------------------------------------------

main() {
    local only=() check=0 i f base
    while (($#)); do
        case $1 in
            --refresh-sources) refresh_sources ;;
            --check) check=1 ;;
            -h | --help)
                awk 'NR > 2 && !/^#/ { exit } NR > 2 { sub(/^# ?/, ""); print }' "${BASH_SOURCE[0]}"
                exit 0
                ;;
            -*) die "unknown option $1" ;;
            *) only+=("$1") ;;
        esac
        shift
    done

    if ((check)); then
        read_table
        check_folder
        return
    fi

    local tool
    for tool in sox soxi espeak-ng; do
        command -v "$tool" >/dev/null || die "$tool is missing: run tools/sounds/install-tools.sh"
    done
    sox -h | grep -q '^AUDIO FILE FORMATS:.* vorbis' ||
        die "sox cannot read Ogg Vorbis: run tools/sounds/install-tools.sh"

    read_table
    if [[ -d $recorded ]]; then
        local rec
        for rec in "$recorded"/*; do
            [[ -e $rec ]] || continue
            [[ -n ${row_of[${rec##*/}]:-} ]] ||
                die "$rec replaces nothing: its name must be one of sounds.tsv, letter case included"
        done
    fi
    local built=$work/out
    mkdir -p "$built" "$out"

    local wanted=()
    for i in "${!names[@]}"; do
        if ((${#only[@]})); then
            local o match=0
            for o in "${only[@]}"; do [[ ${names[$i]} == "$o" ]] && match=1; done
            ((match)) || continue
        fi
        wanted+=("$i")
    done
    ((${#wanted[@]})) || die "no row matches: ${only[*]}"

    for i in "${wanted[@]}"; do
        build_one "$i" "$built/${names[$i]}"
        check_one "$built/${names[$i]}"
    done
    write_credits "$built/CREDITS.md"

    # Stale files go only on a full build; files of other kinds are reported, never removed.
    if ((${#only[@]} == 0)); then
        declare -A keep=([CREDITS.md]=1)
        for i in "${!names[@]}"; do keep[${names[$i]}]=1; done
        for f in "$out"/* "$out"/.[!.]*; do
            [[ -e $f ]] || continue
            base=${f##*/}
            [[ -n ${keep[$base]:-} ]] && continue
            if [[ $base == *.[wW][aA][vV] ]]; then
                rm -f -- "$f"
                echo "removed   $base"
            else
                echo "generate.sh: $out/$base is not a generated file" >&2
            fi
        done
    fi

    local changed=0
    for f in "$built"/*; do
        base=${f##*/}
        if ! cmp -s "$f" "$out/$base"; then
            cp "$f" "$out/$base"
            changed=$((changed + 1))
        fi
    done

    check_folder

    local total_s total_b wavs=("$out"/*.wav)
    total_s=$(for i in "${!names[@]}"; do soxi -D "$out/${names[$i]}" 2>/dev/null || echo 0; done |
        awk '{ s += $1 } END { printf "%.1f", s }')
    total_b=$(cat "$out"/*.wav | wc -c)
    echo "generate.sh: ${#wanted[@]} built, $changed changed; $out holds ${#wavs[@]} WAV files," \
        "${total_s} s, $((total_b / 1024)) KiB"
}

main "$@"
