#!/usr/bin/env bash
# AUTOSKED as an operator uses it: F4 without station 2 beeps and asks for one (QQ3MOON of
# the sample directory), Down marks a window, Enter asks for the frequency and books it;
# the line is appended to the schedule file, the editor (E) lists it, and after the editor
# the search notes it on its line.
source "$(dirname "$0")/lib.sh"

sed -e '9s/.*/Off\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2026-12-16 02:50:00' "$KVTRACK"
wait_for 'KV v 3.06'
keys F4
wait_for 'Call, Grid, or Lat'
keys Q Q 3 M O O N Enter
wait_for 'PgDn   PgUp   Home(Redo from start date)'
wait_for 'AUTOSKED is ACTIVE'
sed -n 5p <<<"$(screen_text)" | grep -qE '^  Wed   12   16   0310 ' || fail "no 0310 window on row 2"

keys Down Down
sleep 0.3
keys Enter
wait_for 'Frequency'
wait_for '(default is 100)'
keys 1 2 9 6 Enter
wait_gone 'Frequency'
wait_for 'QQ3MOON    0310'
for _ in $(seq 30); do [ -s "$WORK/QQ1EME.SKD" ] && break; sleep 0.1; done
cmp -s "$WORK/QQ1EME.SKD" <(printf 'QQ1EME,QQ3MOON,12,16,0310,1296,A,,,\r\n') ||
  fail "the schedule file holds: $(cat -A "$WORK/QQ1EME.SKD" 2>/dev/null)"

keys e
wait_for 'KV SKED EDITOR'
wait_for 'There are [1] Skeds.'
screen_text | grep -qE 'QQ3MOON +12 +16 +0310 +1296 +A' || fail "the editor does not list the booking"
keys Escape
wait_for 'PgDn   PgUp   Home'
sed -n 5p <<<"$(screen_text)" | grep -qE '0310 .* QQ3MOON    0310' || fail "the line lost its note after the editor"
cmp -s "$WORK/QQ1EME.SKD" <(printf 'QQ1EME,QQ3MOON,12,16,0310,1296,A,,,\r\n') ||
  fail "the editor saved: $(cat -A "$WORK/QQ1EME.SKD")"

keys Escape
wait_for 'KV v 3.06'
grep -qF 'KOJI' <<<"$(screen_text)" && fail "station 2, chosen for the search only, stayed"
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e autosked: passed"
