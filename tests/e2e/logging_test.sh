#!/usr/bin/env bash
# F8 logs a contact with a station typed in: the line lands in LOG.KV, 79 characters and
# CR LF, after the question that creates the file; a second contact is appended.
source "$(dirname "$0")/lib.sh"

sed -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'

log_contact() {
  keys F8
  wait_for 'LOGGING:'
  wait_for 'Date        Time  Call        Grid    Band  Sent  Rcvd   Comments'
  # A few keys at a time, as typed: the PC's key buffer holds fifteen.
  keys q q 9 z z Enter
  wait_for 'QQ9ZZ'
  keys j o 2 2 Enter
  wait_for 'JO22    144'
  keys 5 5 9 Enter o Enter
  wait_for '559   O'
  keys t n x Space f b Enter
  wait_for 'OK to Log?  (Y/n)'
  keys y
}

line="2000-01-01  1200  QQ9ZZ       JO22    144   559   O      TNX FB                "
log_contact
wait_for 'Log File does not exist! Create it (Y/n)?'
keys y
wait_gone 'LOGGING:'
printf '%s\r\n' "$line" | cmp -s - "$WORK/LOG.KV" || fail "LOG.KV holds: $(cat -A "$WORK/LOG.KV")"

log_contact
wait_gone 'LOGGING:'
printf '%s\r\n%s\r\n' "$line" "$line" | cmp -s - "$WORK/LOG.KV" || fail "the second contact was not appended"

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e logging: passed"
