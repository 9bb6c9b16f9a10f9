#!/usr/bin/env bash
# kvcvtlog converts the demo's version 1 log, merges the version 2 log into the demo's
# PC-File+ database through a field mapping typed on screen, and refuses to convert a log
# onto its own name while an older KVLOG.OLD exists (error screen, status 5, log intact).
source "$(dirname "$0")/lib.sh"
KVCVTLOG="$BIN_DIR/kvcvtlog"
demo_folder

start '2025-03-07 12:00:00' "$KVCVTLOG"
wait_for 'KV V 3.0 LOG CONVERSION UTILITY'
wait_for '1)   Convert KV ver 1 log file to ver 2 format'
keys 1
wait_for 'Name of the KV ver 1 file to convert :'
keys logv1.kv Enter
wait_for 'Desired name for the new ver 2 file  :'
keys LOG3.KV Enter
head -n 3 "$WORK/LOG.KV" > "$WORK/expected.log"
wait_for 'SELECT OPTION... <Esc> to Quit'
cmp -s "$WORK/expected.log" "$WORK/LOG3.KV" || fail "LOG3.KV is not the version 2 log"

keys 2
wait_for '2)  Insert data into existing PCF+2.0 database'
keys 2
wait_for 'Name of the PCF file to merge data into :'
keys QSOS Enter
wait_for 'Pick a format for the date to be'
wait_for '[8]       REMARKS             30'
keys 3
wait_for 'Enter 0 if the field is not to be'
# A few keys at a time: the keyboard buffer holds 15, as the PC's does.
keys 1 Enter 2 Enter 3 Enter 4 Enter
wait_for 'insert the Band'
keys 5 Enter 6 Enter 7 Enter 8 Enter
wait_for 'future use ? [Y/n]'
keys y
wait_for 'Name of the KV ver 2 log file to Merge  :'
keys LOG.KV Enter
wait_for 'REMINDER:       The QSOs  in LOG.KV  have  been  merged  into'
keys Escape
wait_for 'SELECT OPTION... <Esc> to Quit'
keys Escape
status=$(exit_status)
[ "$status" = 0 ] || fail "kvcvtlog ended with status $status"
{
  cat "$SOURCE_DIR/data/demo/QSOS.DTA"
  printf '01-15-240230QQ2SKY    JO99AH144 559579%-30s\r' 'FIRST CW QSO'
  printf '01-16-241125QQ3MOON   PM95UQ432 O  O  %-30s\r' 'JT65B'
  printf '03-07-241410QQ8ICE    HP94AD144 449549%-30s\r' ''
  printf '05-20-242240QQ5XX/P   JN18EU144 O  RO %-30s\r' 'PORTABLE 1X10EL'
} > "$WORK/expected.dta"
cmp -s "$WORK/expected.dta" "$WORK/QSOS.DTA" || fail "QSOS.DTA is not the database with the log"
[ "$(cat "$WORK/QSOS.LCP")" = "3 1 2 3 4 5 6 7 8" ] || fail "the profile was not stored"

echo "an older backup" > "$WORK/KVLOG.OLD"
start '2025-03-07 12:00:00' "$KVCVTLOG"
wait_for 'SELECT OPTION... <Esc> to Quit'
keys 1
wait_for 'Name of the KV ver 1 file to convert :'
keys LOG.KV Enter LOG.KV Enter
wait_for 'ERROR! Process not completed.... press any key'
wait_for 'KVLOG.OLD: exists already. LOG.KV is unchanged.'
keys x
status=$(exit_status)
[ "$status" = 5 ] || fail "the refused conversion ended with status $status"
cmp -s "$SOURCE_DIR/data/demo/LOG.KV" "$WORK/LOG.KV" || fail "the log was changed"
[ ! -e "$WORK/KVCVTLOG.TMP" ] || fail "the work file was left behind"
echo "e2e kvcvtlog: passed"
