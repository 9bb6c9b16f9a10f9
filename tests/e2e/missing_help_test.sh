#!/usr/bin/env bash
# Without the help files (neither in the station folder nor beside kvtrack) Shift+F1 and
# Alt+H name the missing file and go back to the console, which carries on.
source "$(dirname "$0")/lib.sh"

cp "$SOURCE_DIR/data/demo/KV_CFG.DAT" "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
mkdir "$WORK/bin"
cp "$KVTRACK" "$WORK/bin/kvtrack"
start '2000-01-01 12:00:00' "$WORK/bin/kvtrack"
wait_for 'KV v 3.06'

keys S-F1
wait_for 'KV3_HELP.HLP not found!'
wait_for 'Press any key to continue...'
press_until_gone Space 'KV3_HELP.HLP not found!'
wait_for 'KV v 3.06'
wait_for 'F8=Logging  F10=Utilities  Alt+H=HELP'

keys M-h
wait_for 'KV_HELP.PG1 not found!'
press_until_gone Space 'KV_HELP.PG1 not found!'
wait_for 'KV v 3.06'
keys H
wait_for '13:00:'

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e missing help: passed"
