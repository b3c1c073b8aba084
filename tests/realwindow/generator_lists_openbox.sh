#!/usr/bin/env bash
# Under a window manager that reparents windows into frames (openbox), the font generator is
# opened several times and dragged by its title strip; each time its drop-down list must open
# inside the dialog, not where the dialog would be if it sat at the screen's origin.
set -u
bin="$1"
for tool in xvfb-run xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export TAVRO_HOME="$home"
printf '#DESC.=HTML 4.0 Elements\r\n\r\n#Tend' > "$home/htm40.itm"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  for i in $(seq 1 50); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.1; done
  "$1" & pid=$!
  # Waits until the program shows n windows (its menus count).
  shown() { for i in $(seq 1 100); do [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -ge "$1" ] && return; sleep 0.1; done; }
  finish() { kill $pid $wm 2>/dev/null; wait $pid 2>/dev/null; exit "$1"; }
  main=$(timeout 30 xdotool search --sync --onlyvisible --name "^Untitled - Tavro" | head -n 1)
  [ -n "$main" ] || { echo "the main window was not mapped"; finish 1; }
  failures=0
  for round in 1 2 3 4 5 6 7 8; do
    dlg=""
    # A loaded machine may drop the first keys before the window has the focus: up to three tries.
    for try in 1 2 3; do
      xdotool windowactivate --sync "$main" >/dev/null 2>&1 || xdotool windowfocus --sync "$main" >/dev/null 2>&1
      # Html > Customizers > Font...
      xdotool key --clearmodifiers alt+t; shown 2; xdotool key c; shown 3; sleep 0.2; xdotool key t; sleep 0.2
      xdotool key Return
      dlg=$(timeout 10 xdotool search --sync --onlyvisible --name "^Font Customizer$" 2>/dev/null | head -n 1)
      [ -n "$dlg" ] && break
      xdotool key Escape Escape Escape; sleep 0.5
    done
    [ -n "$dlg" ] || { echo "round $round: the font generator did not open"; finish 1; }
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$dlg")"
    if [ $((round % 2)) -eq 0 ]; then
      # Dragged by the title strip.
      xdotool mousemove $((X + 60)) $((Y + 8)) sleep 0.2 mousedown 1 sleep 0.1 mousemove $((X + 70)) $((Y + 18)) \
        sleep 0.1 mousemove $((X + 60 + 9 * round)) $((Y + 8 + 7 * round)) sleep 0.2 mouseup 1
      sleep 0.5
      eval "$(xdotool getwindowgeometry --shell "$dlg")"
    fi
    dx=$X dy=$Y dw=$WIDTH dh=$HEIGHT
    # The face list has the focus; Alt+Down opens it.
    xdotool key alt+Down; sleep 0.6
    popup=""
    for w in $(xdotool search --onlyvisible --pid $pid); do
      [ "$w" = "$main" ] || [ "$w" = "$dlg" ] || popup=$w
    done
    if [ -z "$popup" ]; then
      echo "round $round: no drop-down list opened"; failures=$((failures + 1))
    else
      eval "$(xdotool getwindowgeometry --shell "$popup")"
      if [ "$X" -lt "$dx" ] || [ "$X" -ge $((dx + dw)) ] || [ "$Y" -lt "$dy" ] || [ "$Y" -ge $((dy + dh)) ]; then
        echo "round $round: list at $X,$Y, dialog at $dx,$dy size ${dw}x$dh"; failures=$((failures + 1))
      fi
      xdotool key Escape; sleep 0.3
    fi
    xdotool key Escape
    for i in $(seq 1 50); do xdotool search --onlyvisible --name "^Font Customizer$" >/dev/null || break; sleep 0.1; done
  done
  [ $failures -eq 0 ] || finish 1
  finish 0' _ "$bin"
