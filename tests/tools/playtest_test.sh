#!/usr/bin/env bash
# The play tester must pass what is right and fail what is wrong, and the game must refuse to start
# in one clear line. Usage: playtest_test.sh PLAYTEST GAME BAKED_CONTENT
set -u
playtest=$1 game=$2 baked=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p content/scenes
cat >content/scenes/开始界面.yaml <<'YAML'
Canvas:
  Canvas: {}
  children:
    go:
      Rect: {size: [100, 40]}
      Image: {}
      Button: {onClick: [Particles, Emit, 3]}
      children: {label: {Text: {text: Go on}}}
    lid: {active: false, Rect: {anchor: fill}, Image: {}}
sparks: {Particles: {life: 100}}
YAML
echo 'click "@Go on"' >click.play

status=0
# check EXIT_STATUS TEXT COMMAND...
check() {
  output=$("${@:3}" 2>&1)
  [[ $? == "$1" && $output == *"$2"* ]] && return
  printf 'wanted status %s and "%s" from %s, but got:\n%s\n' "$1" "$2" "${*:3}" "$output"
  status=1
}
play() { tr ';' '\n' <<<"$1" | "$playtest" --content content "${@:2}" -; }
hash() { play "$@" | grep -o '"hash".*'; }

check 0 '"ok": true' play 'repeat 2 include click.play; expect sparks.alive == 6; restart; expect Particles.alive < 1'
check 0 '"frames": 31' play 'wait 0.5; screenshot shots/a.png'
check 0 '' test -s shots/a.png
check 1 '-:2: wanted sparks.alive >= 4, but it is 3' play 'click go; expect sparks.alive >= 4'
check 1 'covered by' play 'set lid.active true; expect-blocked go; click go'
check 1 'hidden' play 'set go.active false; click go'
check 1 'timed out' play 'wait until ghost.x != 1 within 1'
check 1 "no value 'alve'" play 'wait until sparks.alve > 0'
check 1 'unknown command' play 'clack go'
check 1 '"errors": 1' play 'scene nowhere'
check 0 '"errors": 0' play 'scene nowhere; expect-error nowhere'
check 1 'no logged error' play 'expect-error nowhere'
check 1 '"reason": "an error was logged: the scene' play $'scene \xff\xfe'
check 0 '' test "$(hash 'click go')" = "$(hash 'click go' --draw)"
check 0 '' test "$(hash 'set sparks.x 1')" != "$(hash 'set sparks.x 2')"

# A screen with nothing to click is one that a player cannot leave.
mkdir -p covered/scenes
sed 's/active: false, //' content/scenes/开始界面.yaml >covered/scenes/开始界面.yaml
check 1 'nothing could be clicked for 120 s' "$playtest" --content covered --monkey 300

# Numbers that mean nothing are refused, and so is a soak without levels to enter.
check 105 '--monkey: wanted a number above 0, not -1' "$playtest" --monkey -1
for entries in 0 -3; do
  check 105 "--soak: wanted a number above 0, not $entries" "$playtest" --soak "$entries"
done
mkdir levelless
cp -rs "$baked/." levelless
rm levelless/LevelInfo.yaml
echo 'LevelInfoList: []' >levelless/LevelInfo.yaml
check 1 'the level table holds no level' "$playtest" --content levelless --soak 1

# Without what it cannot go on with, the game ends at once, in one line when it is the first scene.
one_line() {
  check "$@"
  [[ $output != *$'\n'* ]] || { printf 'wanted one line, but got:\n%s\n' "$output"; status=1; }
}
# After the first scene has woken, its information lines come before, but the fault is one error.
one_error() {
  check "$@"
  [[ $(grep -c '^error: ' <<<"$output") == 1 ]] || { printf 'wanted one error, but got:\n%s\n' "$output"; status=1; }
}
mkdir -p broken/scenes
echo 'music: {AudioSource: {clip: 音频/无此曲}}' >broken/scenes/开始界面.yaml
one_line 1 "unknown AudioClip '音频/无此曲'" timeout 20 env SDL_VIDEODRIVER=offscreen "$game" --content broken --data-dir data
mkdir windowless
cp -rs "$baked/." windowless
rm windowless/WindowConfig.yaml windowless/GameConf.yaml
one_error 1 'the window table WindowConfig could not be loaded' timeout 20 env SDL_VIDEODRIVER=offscreen "$game" --content windowless --data-dir data
echo '火元素箭: [' >windowless/GameConf.yaml
one_error 1 'GameConf.yaml:2: ' timeout 20 env SDL_VIDEODRIVER=offscreen "$game" --content windowless --data-dir data
rm levelless/LevelInfo.yaml
one_error 1 'LevelInfo.yaml is not in' timeout 20 env SDL_VIDEODRIVER=offscreen "$game" --content levelless --data-dir data
check 1 'LevelInfo.yaml is not in' "$playtest" --content levelless --soak 1

echo '<fontconfig/>' >no-fonts.conf
check 1 'content is not in' "$game" --content missing --data-dir data
for unusable in click.play click.play/saves; do
  check 1 "the data folder $unusable is not a folder and cannot be made one" "$game" --content content --data-dir "$unusable"
done
check 0 '' test "$("$game" --content content --data-dir click.play 2>&1 | wc -l)" = 1
one_line 1 'there is no folder for the saves' env -u XDG_DATA_HOME HOME="$work/click.play" "$game" --content content
check 1 'no Chinese font' env FONTCONFIG_FILE="$work/no-fonts.conf" "$game" --content content --data-dir data
check 1 'no display' timeout 20 env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=none "$game" --content content --data-dir data
exit $status
