#!/usr/bin/env bash
# The companion programs started from kvtrack: utilities items 6, 5 and 1 start kvcvtlog,
# kvcvtdir and kvcfg and come back to the menu; "?" starts kvshwskd with the displayed
# date and time and comes back to the tracking console.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/utilities_lib.sh"
demo_folder
# Forty skeds, one a day from 1 March at 12:00, so that the viewer's list can scroll.
for day in $(seq 0 39); do
  date -d "2025-03-01 + $day days" '+QQ1EME,QQ2SKY,%m,%d,1200,144,,,,
'
done > "$WORK/SCHED.SKD"
start_demo_station '2025-03-07 14:00:00'

open_utility 6
wait_for 'KV V 3.0 LOG CONVERSION UTILITY'
keys Escape
wait_for 'KV UTILITIES MENU'
keys 5
wait_for 'KV V 3.0 DIRECTORY UPDATE UTILITY'
keys Escape
wait_for 'KV UTILITIES MENU'
keys 1
wait_for 'KV V 3.0 CONFIGURATION UTILITY'
wait_for ' 1  Own call sign ............ QQ1EME'
keys Escape
wait_for 'KV UTILITIES MENU'
keys Escape  # after kvcfg and kvcvtdir kvtrack starts again from its title screen
wait_for 'KV v 3.06'
wait_for 'QQ1EME'

keys '?'
wait_for 'Stn_A (W)   Stn_B (E)'
# The displayed date and time (7 March, 14:0x) open the list at the next sked, 8 March.
screen_text | sed -n 2p | grep -qF '03  08  1200' || fail "the viewer did not open at 8 March"
keys Escape
wait_for 'KV v 3.06'
wait_for 'QQ1EME'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e companions from kvtrack: passed"
