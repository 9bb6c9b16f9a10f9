#!/usr/bin/env bash
# kvtrack starts on its title screen, ends with Alt+X and the thanks box, and ends with
# the error line and status 243 when its configuration is missing.
source "$(dirname "$0")/lib.sh"

cp "$SOURCE_DIR/data/demo/KV_CFG.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'Moon / Sun / Star Tracking   with  "Sked Search"'
wait_for 'ver 3.06'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
wait_for '█ Thanks for using KELVORA ! █'
wait_for '█     73 and GL de QQ0QQ     █'

rm "$WORK/KV_CFG.DAT"
start '2000-01-01 12:00:00' "$KVTRACK"
status=$(exit_status)
[ "$status" = 243 ] || fail "a missing configuration ended with status $status"
wait_for 'KELVORA terminated on error.'
wait_for 'KV_CFG.DAT missing or corrupted.'
echo "e2e startup: passed"
