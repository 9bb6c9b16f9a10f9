#!/usr/bin/env bash
# kvcvtdir builds the directory from the demo station list (replace mode), merges the same
# list again without changing a byte, and ends with status 502 and its error screen when
# there is no EME.DTA.
source "$(dirname "$0")/lib.sh"
KVCVTDIR="$BIN_DIR/kvcvtdir"

cp "$SOURCE_DIR/data/demo/EME.DTA" "$WORK/"
start '2025-03-07 12:00:00' "$KVCVTDIR"
wait_for 'KV V 3.0 DIRECTORY UPDATE UTILITY'
wait_for 'Must have a copy of EME.DTA in the current directory to proceed.'
keys x
wait_for '"Replace" mode has'
keys y
wait_for '17 lines of EME.DTA read: 17 stations added, 0 updated.'
keys x
status=$(exit_status)
[ "$status" = 0 ] || fail "replace mode ended with status $status"

[ "$(stat -c %s "$WORK/KV3_DIR.DAT")" = $((17 * 82)) ] || fail "not 17 records"
head -c 82 "$WORK/KV3_DIR.DAT" > "$WORK/record0"
expect_file record0 '\x0cQQ1EME      \x0cROBIN       \x06FN42LI\x0742.35 N\x0871.04 W \x0e555-0101      \x0c4X17EL1.5KW \xd9\xab\x03\x00'
cp "$WORK/KV3_DIR.DAT" "$WORK/first.DAT"

start '2025-03-07 12:00:00' "$KVCVTDIR"
wait_for 'Press <Esc> to Quit'
keys Enter
wait_for '"Merge"'
keys Enter
wait_for '0 stations added, 0 updated.'
keys x
[ "$(exit_status)" = 0 ] || fail "merge mode did not end normally"
cmp -s "$WORK/first.DAT" "$WORK/KV3_DIR.DAT" || fail "merging the same list again changed the directory"
[ ! -e "$WORK/KVCVTDIR.TMP" ] || fail "the work file was left behind"

rm "$WORK/EME.DTA"
start '2025-03-07 12:00:00' "$KVCVTDIR"
wait_for 'Press <Esc> to Quit'
keys x
wait_for 'ERROR! Process not completed.... press any key'
wait_for 'Cannot find EME.DTA'
keys x
status=$(exit_status)
[ "$status" = $((502 % 256)) ] || fail "a missing list ended with status $status"
echo "e2e kvcvtdir: passed"
