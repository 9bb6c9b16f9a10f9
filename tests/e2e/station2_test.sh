#!/usr/bin/env bash
# F2 with a call from the sample directory puts station 2's box with its figures, the mutual
# Doppler and the polarization display on the console; F3 1 tracks the Sun.
source "$(dirname "$0")/lib.sh"

sed -e '6s/.*/42 0 0 71 0 0\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'
keys F2
wait_for 'Call, Grid, or Lat'
keys Q Q 4 D X Enter
wait_for 'Stn 2'
wait_for 'MARIA'
screen_text | grep -qE 'QQ4DX +GG66QK' || fail "station 2's call and grid are not in its box"
screen_text | grep -qF 'SPATIAL POLARIZATION OFFSET' || fail "no polarization display"
screen_text | grep -qE 'Max NR = [0-9.]+ dB' || fail "no Max NR"
# Both Moon elevations are above 0 here: the mutual Doppler stands in the box's divider.
screen_text | grep -qE '┤[-+ ]?[0-9]{2}\.[0-9]{3} KHz' || fail "no mutual Doppler"

keys F3
wait_for 'SELECT:'
keys 1
wait_for 'C-SKY  ,  SUN'

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
cmp -s "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/KV3_DIR.DAT" || fail "the directory was changed"
echo "e2e station 2: passed"
