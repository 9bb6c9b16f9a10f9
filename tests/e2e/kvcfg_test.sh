#!/usr/bin/env bash
# Without KV_CFG.DAT kvtrack points to kvcfg; kvcfg writes a new configuration from the
# values typed into its form, refuses a wrong grid square without touching the file, and
# kvtrack then starts with the station written.
source "$(dirname "$0")/lib.sh"
KVCFG="$BIN_DIR/kvcfg"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"

start '2025-03-07 12:00:00' "$KVTRACK"
status=$(exit_status)
[ "$status" = 243 ] || fail "kvtrack without a configuration ended with status $status"
wait_for 'KV_CFG.DAT missing or corrupted.'
wait_for 'Run kvcfg in this folder to write a new configuration.'

start '2025-03-07 12:00:00' "$KVCFG"
wait_for 'KV V 3.0 CONFIGURATION UTILITY'
wait_for 'No KV_CFG.DAT yet'
# A few keys at a time: the keyboard buffer holds 15, as the PC's does.
keys qq9cfg Enter
wait_for 'Your Maidenhead grid square'
keys jo01aa Enter
wait_for 'Printed lines per page'
keys Enter Enter Enter
wait_for 'Station latitude'
keys '51 30 0 n' Enter
wait_for 'Station longitude'
keys '1 0 0 W' Enter
wait_for 'The pitch of the Morse alerts'
keys F10
status=$(exit_status)
[ "$status" = 0 ] || fail "kvcfg ended with status $status"
wait_for 'KV_CFG.DAT written.'
{
  printf 'QQ9CFG\r\nJO01AA\r\n60\r\n144\r\n100\r\n51 30 0 1 0 0\r\n700\r\n20\r\n'
  printf 'On\r\nOn\r\nColor\r\n0\r\nAll days\r\n90\r\n3\r\n3\r\n'
  for _ in $(seq 20); do printf '\r\n'; done  # no program keys
} > "$WORK/expected.cfg"
cmp -s "$WORK/expected.cfg" "$WORK/KV_CFG.DAT" || fail "KV_CFG.DAT is not as expected"
cp "$WORK/KV_CFG.DAT" "$WORK/written.DAT"

start '2025-03-07 12:00:00' "$KVCFG"
wait_for ' 2  Own grid square .......... JO01AA'
keys Down BSpace BSpace BSpace BSpace BSpace BSpace XX F10
wait_for 'Line 2: A grid square of 4 or 6 characters'
keys Escape
wait_for 'Leave without saving the changes? (Y/n)'
keys y
[ "$(exit_status)" = 0 ] || fail "leaving kvcfg did not end normally"
cmp -s "$WORK/written.DAT" "$WORK/KV_CFG.DAT" || fail "the refused grid changed the file"

start '2025-03-07 12:00:00' "$KVTRACK"
wait_for 'QQ9CFG'
keys M-x
[ "$(exit_status)" = 0 ] || fail "kvtrack did not start with the new configuration"
echo "e2e kvcfg: passed"
