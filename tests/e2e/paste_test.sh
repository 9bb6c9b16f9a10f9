#!/usr/bin/env bash
# Pasted text longer than the keyboard's 15 keys arrives whole: a latitude and a longitude
# pasted into station 1's dialog (bracketed), and into station 2's (as typed keys). 42.0 N
# 71.0 W lies on a square boundary and is FN42MA.
source "$(dirname "$0")/lib.sh"

sed -e '6s/.*/42 0 0 71 0 0\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'

keys F1
wait_for 'Call, Grid, or Latitude'
paste $'42.000000000000\r71.000000000000\r'
wait_for 'Grid Square:'
screen_text | grep -qE '║  Grid Square: +FN42MA  ║' || fail "station 1 is not at FN42MA"

keys F2
wait_for 'Call, Grid, or Lat'
keys -l -- $'-33.870000000\r-151.210000000\r'
wait_for 'Grid:'
screen_text | grep -qE 'Grid: +QF56OD' || fail "station 2 is not at QF56OD"

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e paste: passed"
