#!/usr/bin/env bash
# kvtrack starts on its tracking console with the Moon for the configured station, follows
# the time keys, ends with Alt+X and the thanks box, and ends with the error line and
# status 243 when its configuration is missing.
source "$(dirname "$0")/lib.sh"

# The sample station moved to 42.0 N 71.0 W, the PC clock on UTC.
sed -e '6s/.*/42 0 0 71 0 0\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'
wait_for '12:00:0'
wait_for 'Saturday, January 01, 2000'
screen_text | grep -qE '║ +164\.2[0-9] +35\.0[0-9] +║' || fail "azimuth 164.2x and elevation 35.0x not shown"
screen_text | grep -qF 'QQ1EME' || fail "the station 1 call is missing"

keys H
wait_for '13:00:'
keys Escape
wait_for '12:00:'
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
