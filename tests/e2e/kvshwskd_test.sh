#!/usr/bin/env bash
# kvshwskd sorts the demo schedules with the western station first, marks the stations
# missing from the directory and those not worked, writes SCHED.SRT and DIRINFO.TXT and
# shows the list; without the directory it ends with status 501 and its message.
source "$(dirname "$0")/lib.sh"
KVSHWSKD="$BIN_DIR/kvshwskd"
demo_folder

start '2025-03-07 14:10:00' "$KVSHWSKD" 03 07 1405
wait_for 'Stn_A (W)   Stn_B (E)    Mo  Day Time  Freq  Pa Pb'
wait_for '(Up/Dn one line)'
screen_text | sed -n 5p | grep -qF '*QQ4NORTH    QQ8ICE       03  07  1405  144' ||
  fail "the fourth line is not the first sked of 7 March"
screen_text | grep -qF ' QQ2SKY     *QQ9XYZ-      03  08  0400  144         NEW STATION' ||
  fail "the station missing from the directory is not marked"

srt() { printf '%s%-12s%s%-12s%-4s%-4s%-6s%-6s%-3s%-3s%s\r\n' "$@"; }
{
  srt ' ' QQ1EME ' ' QQ2SKY 01 15 0230 144 '' A 'CW 2.5 MIN PERIODS'
  srt ' ' QQ3MOON ' ' QQ1EME 01 16 1120 432 A '' JT65B
  srt '*' QQ7EME '*' QQ6ALOHA 02 02 0815 144 '' '' 'FIRST TRY'
  srt '*' QQ4NORTH ' ' QQ8ICE 03 07 1405 144 '' '' ''
  srt '*' QQ0KIWI '*' QQ6ALOHA 03 07 1530 432 A '' 'DATE LINE PATH'
  srt ' ' QQ2SKY '*' QQ9XYZ- 03 08 0400 144 '' '' 'NEW STATION'
  srt ' ' QQ1EME '*' QQ9OZ- 04 11 0900 1296 '' '' 'GRID ONLY IN DIR'
  srt ' ' QQ1EME '*' QQ5XX/P 05 20 2230 144 A '' PORTABLE
  srt '*' QQ6SAFARI ' ' QQ3MOON 06 01 1200 432 A A ''
  srt ' ' QQ8ICE '*' QQ2PAMPA- 07 04 0100 144 '' '' ''
  srt ' ' QQ1EME '*' QQ7EME 08 15 1745 144 '' '' 'SHORT WINDOW'
  srt ' ' QQ1EME ' ' QQ2SKY 09 22 0615 432 A '' ''
  srt '*' QQ0KIWI '*' QQ4DX 10 31 2359 144 '' '' HALLOWEEN
  srt ' ' QQ1EME ' ' QQ5MB 11 11 1111 144 '' '' ''
  srt '*' QQ4DX ' ' QQ5MB 12 28 2100 144 A A 'RANDOM AFTER SKED'
} > "$WORK/expected.srt"
cmp -s "$WORK/expected.srt" "$WORK/SCHED.SRT" || {
  diff "$WORK/expected.srt" "$WORK/SCHED.SRT" >&2 || true
  fail "SCHED.SRT is not as expected"
}
tr -d '\r' < "$WORK/DIRINFO.TXT" > "$WORK/dirinfo"
grep -qx 'KVSHWSKD was executed on.... 03-07-2025' "$WORK/dirinfo" || fail "DIRINFO.TXT: run date"
[ "$(tail -n 3 "$WORK/dirinfo" | tr '\n' ' ')" = "QQ9XYZ QQ9OZ QQ2PAMPA " ] ||
  fail "DIRINFO.TXT: the missing calls"
keys Down
keys Escape
status=$(exit_status)
[ "$status" = 0 ] || fail "the viewer ended with status $status"

rm "$WORK/KV3_DIR.DAT" "$WORK/SCHED.SRT"
start '2025-03-07 14:10:00' "$KVSHWSKD" 03 07 1405
status=$(exit_status)
[ "$status" = $((501 % 256)) ] || fail "a missing directory ended with status $status"
wait_for 'Error - KV3_DIR.DAT file missing.'
echo "e2e kvshwskd: passed"
