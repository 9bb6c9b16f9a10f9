#!/usr/bin/env bash
# Every signal that ends kvtrack leaves the terminal as it found it: cooked modes (stty),
# the normal screen, the cursor shown. Break signals end it with 255, the others as the
# signal itself (128 + its number in the shell).
source "$(dirname "$0")/lib.sh"

sed -e '6s/.*/42 0 0 71 0 0\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"

for case in TERM:255 HUP:255 QUIT:131 USR1:138 USR2:140 PIPE:141 ALRM:142 XCPU:152; do
  signal=${case%%:*}
  expected=${case##*:}
  start - "$KVTRACK"
  wait_for 'KV v 3.06'
  pid=$(program_pid)
  [ -n "$pid" ] || fail "no kvtrack process"
  kill -s "$signal" "$pid"
  status=$(exit_status)
  [ "$status" = "$expected" ] || fail "SIG$signal ended with status $status, not $expected"
  expect_terminal_restored "$WORK/stty"
done
echo "e2e signals: passed"
