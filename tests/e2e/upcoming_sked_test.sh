#!/usr/bin/env bash
# A schedule four minutes ahead in the schedule file lights the blinking upcoming line on
# row 1 of the console; stepping the time an hour away clears it.
source "$(dirname "$0")/lib.sh"

sed -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
printf 'QQ1EME,QQ4DX,12,12,2004,144,,,,\r\nQQ1EME,QQ2SKY,12,12,2200,432,,,,\r\n' > "$WORK/QQ1EME.SKD"
start '2026-12-12 20:00:00' "$KVTRACK"
wait_for 'KV v 3.06'
wait_for 'QQ4DX : 2004 144'
screen_text | head -1 | grep -qE '^QQ4DX : 2004 144 +KV v 3\.06' || fail "the upcoming line is not on row 1"

keys H
for _ in $(seq 50); do
  screen_text | grep -qF 'QQ4DX : 2004' || break
  sleep 0.1
done
screen_text | grep -qF 'QQ4DX : 2004' && fail "the upcoming line stayed with the clock an hour ahead"
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
cmp -s "$WORK/QQ1EME.SKD" <(printf 'QQ1EME,QQ4DX,12,12,2004,144,,,,\r\nQQ1EME,QQ2SKY,12,12,2200,432,,,,\r\n') ||
  fail "the schedule file was changed"
echo "e2e upcoming sked: passed"
