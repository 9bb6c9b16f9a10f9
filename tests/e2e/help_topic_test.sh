#!/usr/bin/env bash
# Shift+F1 on the console opens its help topic from the help file beside kvtrack; Tab
# chooses a cross-reference (green), Return follows it, Backspace comes back, Esc returns
# to the console as it was.
source "$(dirname "$0")/lib.sh"

cp "$SOURCE_DIR/data/demo/KV_CFG.DAT" "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'

keys S-F1
wait_for 'Text Realtime Tracking Mode * The tracking console'
wait_for '<F1> for Help on using Help!'
keys Tab
sleep 0.3
tmux -L "$SOCKET" capture-pane -p -e -t e2e | grep -qF $'\e[32mSCHEDULES' \
  || fail "the first cross-reference is not chosen in green"
keys Enter
wait_for 'SCHEDULES * Skeds: agreed contact times'
keys BSpace
wait_for 'Text Realtime Tracking Mode * The tracking console'
keys Escape
wait_for 'KV v 3.06'
screen_text | grep -qF 'F8=Logging  F10=Utilities  Alt+H=HELP' || fail "the console's key lines are gone"

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e help topic: passed"
