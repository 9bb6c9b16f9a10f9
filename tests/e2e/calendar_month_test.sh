#!/usr/bin/env bash
# F10 7 opens the EME calendar; Enter calculates the first month of the menu (March 2026 on
# 15 February), every day lands in its cell with the figures and markers the MOON DATA
# listing prints for it, and Esc returns to the console.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/utilities_lib.sh"
export LC_ALL=C.UTF-8  # substrings of screen rows count characters, not bytes

start_demo_station '2026-02-15 12:00:00'
open_utility 7
wait_for 'select mo.'
screen_text | head -1 | grep -qF ' 03/26 04/26 05/26' || fail "the menu does not start with March 2026"
screen_text | head -1 | grep -qF 'Other' || fail "no Other in the menu"
keys Enter
wait_for 'specific day(s)'
keys p
for _ in $(seq 50); do grep -aq 'Tue,31' "$WORK/LPT1.TXT" 2>/dev/null && break; sleep 0.1; done
grep -aqF 'MOON DATA FOR March, 2026' "$WORK/LPT1.TXT" || fail "no listing for March 2026"

screen="$(screen_text)"
# The three screen rows of a day's cell (1 March is in cell 1), its ten columns.
cell() {
  local n=$1 r line
  local column=$(( (n - 1) % 7 * 11 + 3 )) top=$(( (n - 1) / 7 * 4 + 6 ))
  for r in 0 1 2; do
    line=$(echo "$screen" | sed -n "$((top + r))p")
    echo "${line:column-1:10}"
  done
}
for day in $(seq 1 31); do
  line=$(grep -a "^[A-Z][a-z][a-z],$(printf %02d "$day")" "$WORK/LPT1.TXT")
  dgrd=$(echo "$line" | awk '{print $2}' | tr -d -)
  decl=$(echo "$line" | awk '{print $10}')
  text="$(cell "$day")"
  first=$(echo "$text" | sed -n 1p)
  shown=$(echo "$first" | sed -nE "s/^$day +Dec (-?[0-9]+)\$/\1/p")
  [ -n "$shown" ] || fail "day $day: '$first' is not the day and its declination"
  awk -v a="$shown" -v b="$decl" 'BEGIN { d = a - b; exit !(d <= 0.55 && d >= -0.55) }' ||
    fail "day $day: Dec $shown on screen, $decl in the listing"
  echo "$text" | sed -n 3p | grep -qE "Dgr=$dgrd""dB\$" || fail "day $day: no Dgr=$dgrd""dB"
  markers=$(echo "$text" | sed -n 2p)
  for event in Perigee Apogee; do
    if echo "$line" | grep -aq "$event"; then
      echo "$markers" | grep -q "$event" || fail "day $day: $event not shown"
    else
      echo "$markers" | grep -q "$event" && fail "day $day: $event shown"
    fi
  done
  echo "$line" | grep -aq 'New Moon' && { echo "$markers" | grep -q '^NM' || fail "day $day: NM not shown"; }
  echo "$line" | grep -aq 'Full Moon' && { echo "$markers" | grep -q '^FM' || fail "day $day: FM not shown"; }
done
grep -aq 'Perigee' "$WORK/LPT1.TXT" || fail "no perigee in March 2026"
grep -aq 'Apogee' "$WORK/LPT1.TXT" || fail "no apogee in March 2026"

keys Escape
exit_cleanly
echo "e2e calendar month: passed"
