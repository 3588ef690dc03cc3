#!/usr/bin/env bash
# check-content must be able to fail, and to outlive the tables that its other checks need.
set -euo pipefail
check=$1 content=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

cp -rs "$content/." "$copy"
printf 'faulty:\n  Colider: {}\n' >"$copy/templates/faulty.yaml"
for table in LevelInfo DialogueInfo; do
  rm "$copy/$table.yaml"
  echo 'rows: [' >"$copy/$table.yaml"
done
if "$check" "$copy" >"$copy/output"; then exit 1; fi
grep -F "templates/faulty.yaml:2: unknown behaviour 'Colider'; did you mean 'Collider'?" "$copy/output"
grep -F "LevelInfo.yaml:2: " "$copy/output"
grep -F " faults, " "$copy/output"

# A backdrop's dialogue must be there, even one that only a cue tells.
rm -rf "$copy" && mkdir "$copy"
cp -rs "$content/." "$copy"
rm "$copy/DialogueInfo.yaml"
sed 's/diaId: 45,/diaId: 46,/' "$content/DialogueInfo.yaml" >"$copy/DialogueInfo.yaml"
if "$check" "$copy" >"$copy/output"; then exit 1; fi
grep -F "there is no dialogue line 45-2" "$copy/output"

# So must whatever the story's cues start.
rm -rf "$copy" && mkdir "$copy"
cp -rs "$content/." "$copy"
rm "$copy/templates/story/cues.yaml"
sed 's/PlayVideoByName, 龙灾平息]/PlayVideoByName, 龙灾平息续]/; s/LoadDialogueItem, 12]/LoadDialogueItem, 13]/' \
  "$content/templates/story/cues.yaml" >"$copy/templates/story/cues.yaml"
if "$check" "$copy" >"$copy/output"; then exit 1; fi
grep -F "there is no clip 龙灾平息续" "$copy/output"
grep -F "there is no dialogue 13" "$copy/output"

# A picture that nothing asks for is listed, and so is one that the code asks for and is not there.
rm -rf "$copy" && mkdir "$copy"
cp -rs "$content/." "$copy"
cp "$content/图片/UI/货币/Obrenik.png" "$copy/图片/UI/stray.png"
rm "$copy/图片/UI/货币/Obrenik.png"
if "$check" --strict "$copy" >"$copy/output"; then exit 1; fi
grep -Fx "unused: 图片/UI/stray.png" "$copy/output"
grep -Fx "missing: 图片/UI/货币/Obrenik" "$copy/output"

# A picture cut off after its header reads as whole until it is drawn, and the icon is never drawn;
# a level code cannot be made without the phrase of settings.yaml.
rm -rf "$copy" && mkdir "$copy"
cp -rs "$content/." "$copy"
for picture in 图片/图标.png 图片/UI/货币/Obrenik.png; do
  rm "$copy/$picture"
  head -c "$(($(stat -c %s "$content/$picture") / 2))" "$content/$picture" >"$copy/$picture"
done
rm "$copy/settings.yaml"
if "$check" "$copy" >"$copy/output"; then exit 1; fi
grep -Fx "图片/图标.png: the picture is cut short" "$copy/output"
grep -Fx "图片/UI/货币/Obrenik.png: the picture is cut short" "$copy/output"
grep -F "settings.yaml is absent or has no levelCodePassPhrase" "$copy/output"
