#!/usr/bin/env bash
# The built binary starts under Xvfb, maps its window and exits cleanly on Alt+F4.
set -u
bin="$1"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run/xdotool missing"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export TAVRO_HOME="$home"
# The first cliptext group's item file as a first start leaves it, so start-up asks nothing.
printf '#DESC.=HTML 4.0 Elements\r\n\r\n#Tend' > "$home/htm40.itm"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Untitled - Tavro 1\.22$" | head -n 1)
  if [ -z "$wid" ]; then echo "no window titled \"Untitled - Tavro 1.22\" was mapped"; kill $pid; exit 1; fi
  xdotool windowfocus --sync "$wid"
  xdotool key --clearmodifiers alt+F4
  for i in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "still running after Alt+F4"; kill $pid; exit 1; fi
  wait $pid; rc=$?
  [ $rc -eq 0 ] || echo "exit code $rc"
  exit $rc' _ "$bin"
