#!/usr/bin/env bash
# What a distribution's package build does: `cmake --install` into a staging
# folder (DESTDIR) with the prefix /usr, then the desktop's own checkers on what
# it laid out. A checker that is not installed is skipped (exit 77) after the
# rest has passed; scripts/deps.sh installs them all.
#   install_layout_test.sh BUILD_DIR
set -uo pipefail
build=$1
id=io.github.ridgeline.Ridgeline
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
skipped=()
fail() { echo "FAIL: $*"; failed=1; }

if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root/install.txt" 2>&1; then
  cat "$root/install.txt"
  fail "cmake --install"
fi
usr="$root/usr"
for f in bin/ridgeline share/ridgeline/data/privacy.html share/doc/ridgeline/LICENSE \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/ridgeline.6; do
  [ -s "$usr/$f" ] || fail "/usr/$f is not laid out"
done
# Every icon at its size: the PNG header's width and height, big-endian.
for s in 16 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${s}x${s}/apps/ridgeline.png"
  if [ ! -s "$png" ]; then fail "no ${s} pixel icon"; continue; fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w $h" = "$s $s" ] || fail "the ${s} pixel icon is ${w}x${h}"
done
# Nothing outside the prefix, nothing pointing back into the build.
find "$root" -mindepth 1 -maxdepth 1 ! -name usr ! -name install.txt | grep . && fail "files outside /usr"
if command -v readelf >/dev/null 2>&1 && readelf -d "$usr/bin/ridgeline" | grep -qiE 'rpath|runpath'; then
  fail "the installed game carries an RPATH"
fi
grep -qx "Exec=/usr/bin/ridgeline" "$usr/share/applications/$id.desktop" || fail "the desktop entry does not start /usr/bin/ridgeline"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

if command -v desktop-file-validate >/dev/null 2>&1; then
  out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate says: $out"
else
  skipped+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --no-color "$usr/share/metainfo/$id.metainfo.xml" >"$root/appstream.txt" 2>&1 ||
    { cat "$root/appstream.txt"; fail "appstreamcli validate"; }
else
  skipped+=(appstreamcli)
fi
if command -v man >/dev/null 2>&1; then
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/ridgeline.6" 2>"$root/man.txt")
  [ -s "$root/man.txt" ] && { cat "$root/man.txt"; fail "man warns about the page"; }
  for word in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT "EXIT STATUS" --data-dir XDG_STATE_HOME; do
    grep -qF -- "$word" <<<"$shown" || fail "the shown page lacks '$word'"
  done
else
  skipped+=(man)
fi

[ "$failed" = 0 ] || exit 1
if [ ${#skipped[@]} -gt 0 ]; then
  echo "skipped, not installed: ${skipped[*]}"
  exit 77
fi
echo "install layout: all checks passed"
