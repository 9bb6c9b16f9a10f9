#!/usr/bin/env bash
# The sked editor from the utilities menu (F10, 3), used as an operator would: two
# schedules typed out of order are sorted and saved in the nine-field format, read back
# after a restart, shown with their Moon data (F9), and printed to LPT1.TXT in both views.
# Skipped (77) while the console has no utilities menu.
source "$(dirname "$0")/lib.sh"

sed -e '9s/.*/Off\r/' -e '10s/.*/Off\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" \
  > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"

# Types keys one at a time, as a person does (a burst would overrun the keyboard buffer).
type_keys() {
  for key in "$@"; do
    keys "$key"
    sleep 0.05
  done
}

open_editor() {
  keys F10
  for _ in $(seq 30); do
    screen_text | grep -qF 'UTILITIES MENU' && break
    sleep 0.1
  done
  if ! screen_text | grep -qF 'UTILITIES MENU'; then
    echo "e2e sked editor: skipped, there is no utilities menu yet"
    exit 77
  fi
  keys 3
  wait_for 'KV SKED EDITOR'
}

start '2026-12-12 20:00:00' "$KVTRACK"
wait_for 'KV v 3.06'
open_editor
wait_for 'There are [0] Skeds.'
type_keys q q 4 d x Tab 1 2 Tab 1 5 Tab 1 4 0 0 Tab 1 4 4 Tab a Tab Tab
keys -l 'first try, 73'
keys Enter
wait_for 'There are [1] Skeds.'
type_keys Q Q 2 S K Y Tab 1 2 Tab 1 5 Tab 1 3 0 0 Tab 4 3 2 Enter
wait_for 'There are [2] Skeds.'
screen_text | grep -A1 -E 'QQ2SKY +12 +15 +1300 +432' | grep -qE 'QQ4DX +12 +15 +1400 +144 +A +FIRST TRY; 73' ||
  fail "the schedules are not in time order"
keys Escape
for _ in $(seq 50); do
  [ -s "$WORK/QQ1EME.SKD" ] && break
  sleep 0.1
done
cmp -s "$WORK/QQ1EME.SKD" \
  <(printf 'QQ1EME,QQ2SKY,12,15,1300,432,,,,\r\nQQ1EME,QQ4DX,12,15,1400,144,A,,FIRST TRY; 73,\r\n') ||
  fail "the schedule file holds: $(cat -A "$WORK/QQ1EME.SKD")"
keys Escape
wait_for 'KV v 3.06'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"

start '2026-12-12 20:10:00' "$KVTRACK"
wait_for 'KV v 3.06'
open_editor
wait_for 'There are [2] Skeds.'
screen_text | grep -A1 -E 'QQ2SKY +12 +15 +1300 +432' | grep -qE 'QQ4DX +12 +15 +1400 +144 +A +FIRST TRY; 73' ||
  fail "the schedules did not come back after the restart"
keys M-p
for _ in $(seq 30); do
  grep -qF 'FIRST TRY; 73' "$WORK/LPT1.TXT" 2>/dev/null && break
  sleep 0.1
done
grep -qF 'QQ1EME SCHEDULE LIST       KV ver 3.06' "$WORK/LPT1.TXT" || fail "no printed title"
grep -qE '^QQ4DX      12 15  1400 144  A     FIRST TRY; 73' "$WORK/LPT1.TXT" || fail "no printed notes line"
keys F9
wait_for 'A AZ/EL  B AZ/EL  Pol Max NR'
keys M-p
for _ in $(seq 30); do
  grep -qF 'Max NR  Dgrd' "$WORK/LPT1.TXT" && break
  sleep 0.1
done
grep -qE '^QQ2SKY     12 15  1300 432        .{30}[0-9]+\.[0-9]' "$WORK/LPT1.TXT" ||
  fail "no printed summary line: $(cat "$WORK/LPT1.TXT")"
keys Escape
sleep 0.5
keys Escape
wait_for 'KV v 3.06'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e sked editor: passed"
