#!/bin/sh
# Drives the baker over a small content folder. Usage: bake_test.sh PATH_TO_BAKE
. "$(dirname "$0")/bake_support.sh"

mkdir -p src/kit src/units src/图片
echo 'a: 1' > src/Table.yaml
cat > src/图片/ui.sheet.svg <<'END'
<svg data-density="3">
  <svg id="panel" viewBox="-10 -5 20 20" data-border="1 2 3 4"><circle r="4" fill="red"/></svg>
  <svg id="poster" viewBox="0 0 50 50"><image href="图片/单位/Imp" x="25" y="25"/></svg>
</svg>
END
echo '<svg><g id="ball"><circle cy="-10" r="10" fill="$skin.shade"/></g></svg>' > src/kit/parts.svg
cat > src/units/imps.yaml <<'END'
base: {abstract: true, scale: 0.5, layers: {body: {pivot: [20, -10], parts: ball}}}
Imp: {extends: base, palette: {skin: "#ff0000"}}
Elf: {extends: base, palette: {skin: "#00ff00"}}
END

bakes 'Baked 8 of 8 files'
holds out/图片/ui/panel.png '3 10 5 1 2 3 4'
holds out/templates/模型/imps.yaml 'pos: [0.1000, 0.0500]'

cp -r src src2 && cp -r out out2
bakes '' src2 out2

sed -i 's/fill="red"/fill="blue"/' src/图片/ui.sheet.svg
bakes 'Baked 1 of 8 files'
sed -i 's/#ff0000/#ff00ff/' src/units/imps.yaml
bakes 'Baked 3 of 8 files'  # The imp's layer, its flat sprite and the poster that shows it.

rm src/Table.yaml out/图片/ui/panel.png
bakes 'Baked 1 of 7 files'
[ ! -e out/Table.yaml ] || fail 'kept a stale file'

mkdir -p lent/图片
echo '<svg><circle id="dot" r="4"/></svg>' > lent/图片/parts.defs.svg
echo '<svg data-uses="图片/parts.defs.svg"><svg id="a" viewBox="0 0 4 4"><use href="#dot"/></svg></svg>' \
  > lent/图片/dots.sheet.svg
bakes 'Baked 1 of 1 files' lent lent-out
sed -i 's/r="4"/r="3"/' lent/图片/parts.defs.svg
bakes 'Baked 1 of 1 files' lent lent-out

cat > lent/图片/clips.films.xml <<'END'
<films><film id="roll" twins="a b">
  <shot length="0.2"><image href="图片/dots/a" at="0: 0 0; 1: 9 9"/></shot>
</film></films>
END
bakes 'Baked 2 of 3 files' lent lent-out
holds lent-out/图片/clips/rollb.ogv theora
sed -i 's/r="3"/r="2"/' lent/图片/parts.defs.svg
bakes 'Baked 3 of 3 files' lent lent-out

echo 'Orc: {extends: Imp, layers: {head: [skull]}}' >> src/units/imps.yaml
refuses 'src/units/imps.yaml:4: the kit has no part skull'
echo '<svg viewBox="0 0 1 1"><image href="图片/loop"/></svg>' > src/图片/loop.svg
refuses 'src/图片/loop.svg:1: the picture draws itself'
printf '<svg>\n<g>\n</svg>' > src/kit/parts.svg
refuses 'src/kit/parts.svg:3: mismatched tag'
[ -e out/图片/单位/Imp.png ] || fail 'a fault cost a good picture'
