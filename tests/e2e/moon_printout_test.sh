#!/usr/bin/env bash
# F10 8 opens the Moon printouts: the panel shows the current UTC hour and the end of the
# day; n and I change the increment and the end; Enter prints the table into LPT1.TXT with
# its header, column heading, lines in their columns and a closing form feed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/utilities_lib.sh"

start_demo_station '2026-03-05 00:30:00'
open_utility 8
wait_for 'Parameters'
wait_for 'Location....................FN42'
screen_text | grep -qF 'Increment (minutes)...........15' || fail "increment not 15"
screen_text | grep -qF 'Starting Time...............0000' || fail "start not at 0000"
screen_text | grep -qF 'Ending Time.................2400' || fail "end not 2400"
keys n n n n
wait_for 'Increment (minutes)...........05'
keys N
wait_for 'Increment (minutes)...........10'
# The end: midnight of the 6th after the first key, then back to 0600 of the 5th.
for _ in $(seq 18); do keys i; done
wait_for 'Ending Time.................0600'
screen_text | grep -qF 'Ending Day....................05' || fail "the end is not on the 5th"
keys Enter
wait_for ' Printer is ON'
for _ in $(seq 50); do [ -s "$WORK/LPT1.TXT" ] && tail -c 2 "$WORK/LPT1.TXT" | grep -q $'\f' && break; sleep 0.1; done
head -1 "$WORK/LPT1.TXT" | grep -qF 'KELVORA 3.06  Moon Printout for FN42' || fail "no header"
grep -aqF 'Day   Date  Time   Azim  Elev    Sky_K  Dgrd   DEC   GHA   Notes' "$WORK/LPT1.TXT" ||
  fail "no column heading"
lines=$(grep -acE '^Thu, Mar 05 0[0-5][0-5]0 +[0-9]+\.[0-9] +-?[0-9]+\.[0-9] +[0-9]+\.[0-9] +-?[0-9]+\.[0-9] +-?[0-9]+\.[0-9] +[0-9]+\.[0-9]' "$WORK/LPT1.TXT")
[ "$lines" -gt 10 ] || fail "only $lines printout lines"
grep -aq 'Mar 05 06' "$WORK/LPT1.TXT" && fail "a line at or after the end"
# Every line stands while the Moon is up.
grep -aE '^Thu, Mar 05' "$WORK/LPT1.TXT" | awk '{ if ($6 <= 0) exit 1 }' || fail "a line with the Moon down"
# After printing the panel starts afresh.
wait_for 'Increment (minutes)...........15'
keys Escape
exit_cleanly
echo "e2e moon printout: passed"
