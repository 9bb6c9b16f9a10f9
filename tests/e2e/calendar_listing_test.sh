#!/usr/bin/env bash
# Y prints the MOON DATA listings of the twelve menu months, each ended by a form feed;
# "Other" takes a four-digit year at the edge of the range; a printer that cannot be
# written shows " Printer is NOT READY" and the calendar goes on working.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/utilities_lib.sh"

start_demo_station '2026-02-15 12:00:00'
open_utility 7
wait_for 'select mo.'
keys y
for _ in $(seq 100); do
  grep -aq 'MOON DATA FOR February, 2027' "$WORK/LPT1.TXT" 2>/dev/null && break
  sleep 0.1
done
sleep 0.5
[ "$(grep -ac 'MOON DATA FOR' "$WORK/LPT1.TXT")" = 12 ] || fail "not twelve listings"
[ "$(tr -cd '\f' < "$WORK/LPT1.TXT" | wc -c)" = 12 ] || fail "not twelve form feeds"
grep -aq $'\r\f' "$WORK/LPT1.TXT" || fail "a listing does not end with CR and form feed"
grep -aqF 'MOON DATA FOR March, 2026' "$WORK/LPT1.TXT" || fail "the first listing is not March"
grep -aqF 'All data is for 1200 UTC on the indicated day.' "$WORK/LPT1.TXT" || fail "no note"
# Every day from March 2026 to February 2027 in the columns of the listing.
[ "$(LC_ALL=C grep -acE '^[A-Z][a-z]{2},[0-9]{2} +-?[0-9]+\.[0-9] dB +[0-9]+ km +[0-9]+\.[0-9]{2} m +[0-9]+ .K +-?[0-9]+\.[0-9] .  ' "$WORK/LPT1.TXT")" = 365 ] ||
  fail "not 365 day lines in their columns"

# Other (item 13, right of the last listed month): January 1901.
rm -f "$WORK/LPT1.TXT"
keys Right Enter
wait_for 'Month :'
wait_for '00-49 = 20xx, 50-99 = 19xx'
keys 1 Enter 1 9 0 1 Enter
wait_for '01/01'
keys p
for _ in $(seq 50); do grep -aq 'Thu,31' "$WORK/LPT1.TXT" 2>/dev/null && break; sleep 0.1; done
grep -aqF 'MOON DATA FOR January, 1901' "$WORK/LPT1.TXT" || fail "no listing for January 1901"
grep -aq '^Tue,01 ' "$WORK/LPT1.TXT" || fail "1 January 1901 is not a Tuesday"

# A printer file that cannot be written.
rm -f "$WORK/LPT1.TXT"
mkdir "$WORK/LPT1.TXT"
keys p
wait_for ' Printer is NOT READY'
keys Right Enter
wait_for 'specific day(s)'
screen_text | head -1 | grep -qF '03/26' || fail "the menu did not come back"
keys Escape
exit_cleanly
echo "e2e calendar listing: passed"
