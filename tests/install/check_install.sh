#!/usr/bin/env bash
# cmake --install into a temporary prefix: the files are there, the desktop entry and the
# AppStream file pass their validators, and the installed Tavro, started as a first-time user
# under Xvfb, takes its clip defaults from the installation and writes nothing beside itself.
set -u
build="$1"
for tool in desktop-file-validate appstreamcli xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/tavro share/applications/tavro.desktop share/icons/hicolor/scalable/apps/tavro.svg \
         share/metainfo/com.corvane.tavro.metainfo.xml share/doc/tavro/README.md share/doc/tavro/copyright \
         share/tavro/htm32.itm share/tavro/htm40.itm share/tavro/hattr32.itm share/tavro/hattr40.itm \
         share/tavro/css1.itm share/tavro/css2.itm share/tavro/chars.itm share/tavro/brackets.itm \
         share/tavro/myclips.itm; do
  [ -s "$prefix/$f" ] || fail "$f not installed"
done
[ -x "$prefix/bin/tavro" ] || fail "bin/tavro not executable"
# Both validators pass without a hint or a pedantic remark.
out="$(desktop-file-validate "$prefix/share/applications/tavro.desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out="$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/com.corvane.tavro.metainfo.xml" 2>&1)" ||
  fail "appstreamcli validate: $out"
! grep -q '^[EWIP]:' <<<"$out" || fail "appstreamcli validate --pedantic: $out"
grep -qx 'Exec=tavro %F' "$prefix/share/applications/tavro.desktop" || fail "Exec line"

# The installation's default wins over the built-in set for a user who has none yet.
itm="$prefix/share/tavro/htm40.itm"
sed -i 's/^#DESC\.=.*/#DESC.=Installed set\r/' "$itm"
grep -q "Installed set" "$itm" || fail "could not mark the installed item file"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_STATE_HOME="$tmp/state" HOME="$tmp/home"
mkdir -p "$HOME"
unset TAVRO_HOME QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Untitled - Tavro 1\.22$" | head -n 1)
  if [ -z "$wid" ]; then echo "no window was mapped"; kill $pid; exit 1; fi
  xdotool windowfocus --sync "$wid"
  # The cliptext panel reads its group when first shown: View > Cliptext Window.
  xdotool key --clearmodifiers alt+v
  sleep 0.5
  xdotool key --clearmodifiers c
  sleep 1
  xdotool key --clearmodifiers alt+F4
  for i in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "still running after Alt+F4"; kill $pid; exit 1; fi
  wait $pid' _ "$prefix/bin/tavro" || fail "the installed Tavro did not start and close"
cmp -s "$itm" "$XDG_DATA_HOME/tavro/htm40.itm" || fail "the user's htm40.itm is not the installed one"
[ -f "$XDG_CONFIG_HOME/tavro/tavro.ini" ] || fail "settings not in XDG_CONFIG_HOME/tavro"
extra="$(ls "$prefix/bin" | grep -vx tavro)"
[ -z "$extra" ] || fail "files written beside the installed executable: $extra"
echo "install check passed"
