#!/usr/bin/env bash
# Utilities item 2 adds a station (into the free slot), renames it and deletes it; after
# each change the record's 82 bytes in KV3_DIR.DAT are exactly what was typed, stamped
# with the computer's date.
source "$(dirname "$0")/lib.sh"

sed -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
cp "$WORK/KV3_DIR.DAT" "$WORK/before.dat"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'

# One length-prefixed text field of a record: its width (the text is space-padded to it).
field() { printf "\\$(printf '%03o' "$1")%-*s" "$1" "$2"; }
# The record as the form writes it; 2000-01-01 stamps 000101, that is 101.
record() {
  field 12 "$1"; field 12 EVE; field 6 JO22; field 7 "52.50 N"; field 8 "5.00 E"
  field 14 ""; field 12 ""; printf '\145\000\000\000'
}
slot7() { dd if="$WORK/KV3_DIR.DAT" bs=82 skip=7 count=1 status=none; }
others_unchanged() {
  cmp -s <(head -c 574 "$WORK/KV3_DIR.DAT") <(head -c 574 "$WORK/before.dat") &&
    cmp -s <(tail -c +657 "$WORK/KV3_DIR.DAT") <(tail -c +657 "$WORK/before.dat") ||
    fail "a change touched other records"
}
open_form() {
  keys F10
  wait_for 'KV UTILITIES MENU'
  keys 2
  wait_for 'Enter callsign of station to be'
}
confirm() {
  keys Escape
  wait_for 'Write to DIR file ? [Y/N]'
  keys y
  wait_for 'Enter callsign of station to be'
}

open_form
keys q q 9 n e w Enter
wait_for 'Add Entry.'
keys Down e v e Enter
wait_for 'EVE'
keys Down j o 2 2 Enter
wait_for '52.50 N'
confirm
cmp -s <(slot7) <(record QQ9NEW) || fail "the added station's bytes: $(slot7 | od -c)"
others_unchanged

keys q q 9 n e w Enter
wait_for 'Modify Entry.'
keys q q 9 r e n Enter
wait_for 'QQ9REN'
confirm
cmp -s <(slot7) <(record QQ9REN) || fail "the renamed station's bytes: $(slot7 | od -c)"

keys q q 9 r e n Enter
wait_for 'Modify Entry.'
keys Delete
wait_for 'Delete from DIR ? [Y/N]'
keys y
wait_for 'Enter callsign of station to be'
# The free slot: "DELETED" padded to ten, the rest of the record as it stood.
cmp -s <(slot7) <(printf '\012DELETED   \000\000'; record QQ9REN | tail -c +14) ||
  fail "the deleted station's bytes: $(slot7 | od -c)"
others_unchanged
[ "$(stat -c %s "$WORK/KV3_DIR.DAT")" = 1230 ] || fail "the directory changed its length"

keys Escape
wait_for 'KV UTILITIES MENU'
keys Escape
wait_for 'KV v 3.06'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e directory maintenance: passed"
