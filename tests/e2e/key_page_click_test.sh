#!/usr/bin/env bash
# Alt+H shows key page 1; the terminal reports the mouse while the page shows: pointing at
# a key name lights it, a left click opens its topic, and the reports stop once the page
# is left.
source "$(dirname "$0")/lib.sh"

cp "$SOURCE_DIR/data/demo/KV_CFG.DAT" "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2000-01-01 12:00:00' env TERM=tmux-256color "$KVTRACK"
wait_for 'KV v 3.06'

mouse_flag() { tmux -L "$SOCKET" display -p -t e2e '#{mouse_any_flag}'; }
# An SGR mouse report as the terminal sends it: button code, column, row, M press or m release.
mouse() { tmux -L "$SOCKET" send-keys -t e2e -l $'\e'"[<$1;$2;$3$4"; }

[ "$(mouse_flag)" = 0 ] || fail "mouse reports on the console, which has no use for them"
keys M-h
wait_for 'Page 1 of 7: Text Realtime Tracking Mode'
[ "$(mouse_flag)" = 1 ] || fail "no mouse reports while the key page shows"
# F5 stands at column 3 of row 14.
mouse 35 4 14 M
sleep 0.3
tmux -L "$SOCKET" capture-pane -p -e -t e2e | grep -qF $'\e[32mF5' || fail "the key name under the pointer is not lit"
mouse 0 4 14 M
mouse 0 4 14 m
wait_for 'F5 * Sequence settings'
keys Escape
wait_for 'Page 1 of 7'
keys Escape
wait_for 'KV v 3.06'
sleep 0.3
[ "$(mouse_flag)" = 0 ] || fail "mouse reports stay on after the key page"

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e key page click: passed"
