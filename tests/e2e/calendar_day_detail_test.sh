#!/usr/bin/env bash
# In day mode the arrows reach a day of the calculated month and Enter opens its detail:
# the day's title, the 0000Z and 2400Z figures, the nearest events and the Moon's rise and
# set for station 1; Esc puts the calendar back, and an empty cell gives nothing but Morse.
# The terminal in tmux reports the mouse, so the calendar offers it too: a right click
# enters day mode and a left click on a day opens its detail.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/utilities_lib.sh"

start_demo_station '2026-02-15 12:00:00'
open_utility 7
wait_for 'select mo.'
keys Enter
wait_for 'specific day(s)'
before="$(screen_text)"
keys PgDn
wait_for 'or Mouse to move, <Return> or Left button to select'
keys Right Down
keys Enter  # 9 March 2026, a Monday
wait_for 'Local Moon Events for QQ1EME'
wait_for ' Monday, March 9, 2026 '
for label in 'Earth-Moon separation.....0000Z: ' 'Moon SemiDiameter.........0000Z: ' \
  'Lunar Declination.........0000Z: ' 'Sky temperature...........0000Z: ' \
  'EME Degradation factor....0000Z: '; do
  screen_text | grep -qF "$label" || fail "no '$label'"
done
screen_text | grep -qE 'separation\.+0000Z: [0-9]+ km\. +\([▲▼]\) +2400Z: [0-9]+ km\.' ||
  fail "the distances are not shown with their arrow"
screen_text | grep -qE '(Perigee|Apogee)' || fail "no nearest perigee or apogee"
screen_text | grep -qE '(New|Full) Moon' || fail "no nearest new or full Moon"
screen_text | grep -qE 'Moon (rises|sets) at [0-2][0-9][0-5][0-9] UTC\.' || fail "no rise or set"
screen_text | grep -qF '<Esc> or Right button to QUIT' || fail "no way out shown"

keys Escape
sleep 0.3
keys Escape
wait_for 'specific day(s)'
after="$(screen_text)"
[ "$before" = "$after" ] || fail "the calendar did not come back as it was"

# The last cells of March 2026 (33 to 35) are empty: Enter there opens nothing.
keys PgDn
wait_for 'Left button to select'
keys Down Down Down Down Right Right Right Right Enter
sleep 0.5
screen_text | grep -qF 'Local Moon Events' && fail "an empty cell opened a detail"
keys Escape
wait_for 'specific day(s)'

# The mouse: an SGR report as the terminal sends it (button, column, row, M press or m release).
mouse() { tmux -L "$SOCKET" send-keys -t e2e -l $'\e'"[<$1;$2;$3$4"; }
mouse 2 40 12 M
mouse 2 40 12 m
wait_for 'Left button to select'
# 18 March 2026, a Wednesday: the fourth column (cells 36-45), the third week (rows 17-19).
mouse 0 40 17 M
mouse 0 40 17 m
wait_for ' Wednesday, March 18, 2026 '
keys Escape
sleep 0.3
keys Escape
wait_for 'specific day(s)'
keys Escape
exit_cleanly
echo "e2e calendar day detail: passed"
