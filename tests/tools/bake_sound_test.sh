#!/bin/sh
# Bakes a sound and a tune, and measures them with sox. Usage: bake_sound_test.sh PATH_TO_BAKE
. "$(dirname "$0")/bake_support.sh"

# near FILE 'LINE OF sox stat' VALUE TOLERANCE [EFFECT...]
near() {
  file=out/音频/$1.ogg what=$2 wanted=$3 tolerance=$4
  shift 4
  got=$(sox "$file" -n remix 1 "$@" stat 2>&1 | sed -n "s/^$what.*: *//p")
  awk "BEGIN { exit !(($got - $wanted) ^ 2 <= $tolerance ^ 2) }" || fail "$file: $what is $got"
}

mkdir -p src/音频
echo 'tone: {sine: A4, len: 0.5, hold: 0.4}' > src/音频/parts.yaml
echo 'beep: {level: -20, layers: {use: tone, pitch: 12, stretch: 2}}' > src/音频/a.sounds.yaml
cat > src/音频/orchestra.yaml <<'END'
instruments: {ocarina: {program: 79, floor: C5}}
figures: {late: . F}
END
cat > src/音频/a.tune.yaml <<'END'
key: C
meter: 4/4
sections: {A: {chords: C | Dm, tune: c2 z6 | z8}}
arrangements:
  Song: {tempo: [120, 60], parts: [{ocarina: late}, {ocarina: tune, from: 2}]}
END

bakes 'Baked 3 of 3 files'
near beep Rough 880 10
near beep 'RMS *amp' 0.1 0.005 trim 0.1 0.5
near Song1 Length 4 0
near Song2 Length 8 0
near Song1 Rough 880 60 trim 3.2 0.6 lowpass 1000 # The fifth of D minor.
near Song1 Rough 880 60 trim 0 0.1 lowpass 1000   # It rings on round the loop.
near Song2 Rough 523 60 trim 0.5 0.4 lowpass 600  # The tune comes in with the second phase.

sed -i 's/c2 z6/c2 z5/' src/音频/a.tune.yaml
refuses 'src/音频/a.tune.yaml:5: abc2midi: Warning'
sed -i 's/Dm/Dx/' src/音频/a.tune.yaml
refuses "src/音频/a.tune.yaml:3: unknown chord 'Dx'"
echo 'tone: {use: tone}' > src/音频/parts.yaml
refuses 'src/音频/parts.yaml:1: a part uses itself'
