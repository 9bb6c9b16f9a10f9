#!/usr/bin/env bash
# The sked search from QQ1EME to QQ3MOON of the sample directory, as an operator runs it:
# the printer switched on in the search parameters (Ins), F4 lists the windows with the
# figures the console shows for the same instant, PgDn pages on, PgUp pages back from the
# bottom up, and LPT1.TXT holds the header and every listed instant once.
source "$(dirname "$0")/lib.sh"

sed -e '9s/.*/Off\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2026-12-16 02:59:50' "$KVTRACK"
wait_for 'KV v 3.06'
keys F2
wait_for 'Call, Grid, or Lat'
keys Q Q 3 M O O N Enter
wait_for 'KOJI'

# The console at 03:00:00: station 1's and station 2's Moon, Max NR and the degradation.
console=""
for _ in $(seq 400); do
  console=$(screen_text)
  grep -qF '03:00:00 UTC' <<<"$console" && break
  sleep 0.05
done
grep -qF '03:00:00 UTC' <<<"$console" || fail "the console never showed 03:00:00: $(sed -n 2p <<<"$console")"
read -r az1 el1 az2 el2 < <(sed -n 8p <<<"$console" | tr -d '║' | awk '{ print $1, $2, $3, $4 }')
maxnr=$(grep -oE 'Max NR = [0-9.]+' <<<"$console" | awk '{ print $4 }')
dgrd=$(grep -oE 'Total DGRD = +-[0-9.]+' <<<"$console" | awk '{ print -$4 }')
[ -n "$az1" ] && [ -n "$maxnr" ] && [ -n "$dgrd" ] || fail "no figures on the console: $console"

keys IC
wait_for 'SKED SEARCH PARAMETERS:'
keys M-p
wait_for ' Printer is ON'
keys Escape
wait_gone 'SKED SEARCH PARAMETERS:'

keys F4
wait_for 'PgDn   PgUp   Home(Redo from start date)'
page=$(screen_text)
grep -qF 'FN42    PM95UQ (QQ3MOON)' <<<"$page" || fail "no stations in the title"
grep -qF 'AUTOSKED is ACTIVE' <<<"$page" || fail "no AUTOSKED"
first=$(sed -n 4p <<<"$page")
grep -qE '^  Wed   12   16   0300 ' <<<"$first" || fail "the first window is not at 0300: $first"
# The search's figures for 03:00 are the console's: whole degrees, one decimal.
awk -v a1="$az1" -v e1="$el1" -v a2="$az2" -v e2="$el2" -v nr="$maxnr" -v dg="$dgrd" '{
  if ($5 + 0 != nr + 0) { print "Max NR " $5 " vs " nr; exit 1 }
  if (($7 - dg) > 0.051 || (dg - $7) > 0.051) { print "Dgrd " $7 " vs " dg; exit 1 }
  if (a1 - $9 < 0 || a1 - $9 >= 1.01 || e1 - $10 < 0 || e1 - $10 >= 1.01) { print "station 1 " $9 " " $10; exit 1 }
  if (a2 - $11 < -0.05 || a2 - $11 >= 1.05 || e2 - $12 < -0.05 || e2 - $12 >= 1.05) { print "station 2 " $11 " " $12; exit 1 }
}' <<<"$first" || fail "the search's 0300 line does not agree with the console ($az1 $el1 $az2 $el2 $maxnr $dgrd): $first"
sed -n 7p <<<"$page" | grep -qE '^ *$' || fail "no gap after the first window"
[ "$(sed -n 4,23p <<<"$page" | grep -cE '^  (Mon|Tue|Wed|Thu|Fri|Sat|Sun)   [0-9]{2}   [0-9]{2}   [0-9]{4}  +[0-9]+\.[0-9] dB  +[0-9]+\.[0-9] dB')" -ge 10 ] ||
  fail "not a page of windows"
last=$(sed -n 23p <<<"$page" | awk '{ print $1, $2, $3, $4 }')

# Printed so far: the header and the first page.
for _ in $(seq 50); do grep -aqF "$last" <(tr -s ' ' <"$WORK/LPT1.TXT" 2>/dev/null) && break; sleep 0.1; done
head -c 400 "$WORK/LPT1.TXT" | grep -aqF 'KELVORA ver 3.06 SKED SEARCH:  QQ1EME to QQ3MOON' ||
  fail "no printed title: $(head -c 400 "$WORK/LPT1.TXT")"
grep -aqxF "$(printf '%74s' '' | tr ' ' '=')"$'\r' "$WORK/LPT1.TXT" || fail "no rule of 74 ="
grep -aqF 'WkDy  Mo   Day  Time   Max NR   DGRD     AZ  EL   AZ  EL  NOTES' "$WORK/LPT1.TXT" ||
  fail "no printed column heads"
grep -aqE "^$(sed 's/^  //; s/ *$//' <<<"$first")" "$WORK/LPT1.TXT" || fail "the first line is not printed"

keys NPage
wait_gone "$(sed -n 4p <<<"$page")"
wait_for 'PgDn   PgUp   Home'
second=$(screen_text)
grep -qE '^  Sat   12   19   0640 ' <<<"$(sed -n 4p <<<"$second")" || fail "the next page does not follow on"
for _ in $(seq 50); do grep -aqF 'Sat   12   19   0640' "$WORK/LPT1.TXT" && break; sleep 0.1; done
printed=$(wc -c <"$WORK/LPT1.TXT")

keys PPage
wait_for '  Sat   12   19   0630 '
back=$(screen_text)
# Backward pages fill from the bottom: 0630 is the last row, the earlier times above it.
grep -qE '^  Sat   12   19   0630 ' <<<"$(sed -n 23p <<<"$back")" || fail "the backward page does not end at the bottom row"
grep -qE '^  Sat   12   19   0620 ' <<<"$(sed -n 22p <<<"$back")" || fail "the backward page is not in time order"
sleep 0.5
[ "$(wc -c <"$WORK/LPT1.TXT")" = "$printed" ] || fail "paging back printed again"
# Each instant is printed once.
dupes=$(grep -aE '^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) ' "$WORK/LPT1.TXT" | sort | uniq -d)
[ -z "$dupes" ] || fail "printed twice: $dupes"

keys Escape
wait_for 'KV v 3.06'
wait_for 'KOJI'  # station 2 is still there
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e sked search: passed"
