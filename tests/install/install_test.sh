#!/usr/bin/env bash
# install_test.sh <build folder> <cmake>: the program as a desktop installs it, checked from outside
# the build tree.
set -euo pipefail
build=$1
cmake=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

id=example.kavelund.Kavelund
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $desktop ]] || fail "no desktop entry at $desktop"
[[ -f $metainfo ]] || fail "no metadata at $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
grep -q '^Icon=example.kavelund.Kavelund$' "$desktop" || fail "the desktop entry names another icon"
grep -q '^Exec=kavelund$' "$desktop" || fail "the desktop entry starts another program"

[[ -f $prefix/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || fail "no ${size}px icon"
  # The PNG header holds the width and height at bytes 16-23.
  dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')
  want=" 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))"
  [[ $dims == "$want" ]] || fail "$png is not ${size}x${size} ($dims)"
done

[[ -x $prefix/bin/kavelund ]] || fail "no installed program"
[[ -x $prefix/bin/kavelund-play ]] || fail "no installed play tool"
for data in GAMES.DAT solr.dat SOL.RGF plus/soladd.rgf help/3000.html; do
  [[ -f $prefix/share/kavelund/$data ]] || fail "no installed $data"
done

# Run from an empty folder with a scratch home, so nothing of the build tree can be found by accident.
work=$prefix/work
mkdir -p "$work"
cd "$work"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
out=$("$prefix/bin/kavelund-play" deal --game 0 --number 1234567890123) || fail "the installed play tool failed: $out"
# The table as 75 pile lines of 3-digit card codes: a dealt game holds at least one deck.
digits=$(tr -cd '0-9' <<<"$out" | wc -c)
(( digits >= 3 * 52 )) || fail "the installed play tool dealt no cards: $out"
echo "installed program: ok"
