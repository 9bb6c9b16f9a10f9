#!/usr/bin/env bash
# Utilities item 1 starts the configuration program; leaving the menu then repeats the
# start-up from the title screen with the configuration read again. Without the program
# (a kvtrack with no companions beside it) the operator sees "KVCFG.EXE not found!" and
# the restart still follows.
source "$(dirname "$0")/lib.sh"

sed -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
mkdir "$WORK/alone"
cp "$KVTRACK" "$WORK/alone/kvtrack"

start '2000-01-01 12:00:00' "$WORK/alone/kvtrack"
wait_for 'QQ1EME'
keys F10
wait_for 'KV UTILITIES MENU'
keys 1
wait_for 'KVCFG.EXE not found!'
wait_for 'Press any key to continue...'
press_until_gone x 'KVCFG.EXE not found!'
wait_for 'KV UTILITIES MENU'
sed -i '1s/QQ1EME/QQ3NEW/' "$WORK/KV_CFG.DAT"  # as a configuration program would
keys Escape
wait_for 'KV v 3.06'
wait_for 'QQ3NEW'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"

# The configuration program in the station folder: it gets the terminal, changes the
# call, and kvtrack comes back with the new one.
cat > "$WORK/KVCFG.EXE" <<'SCRIPT'
#!/bin/sh
echo "configuring"
sed -i '1s/QQ3NEW/QQ4CFG/' KV_CFG.DAT
sleep 1
SCRIPT
chmod +x "$WORK/KVCFG.EXE"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'QQ3NEW'
keys F10
wait_for 'KV UTILITIES MENU'
keys 1
wait_for 'configuring'
wait_for 'KV UTILITIES MENU'
keys Escape
wait_for 'QQ4CFG'
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e restart after the configuration program: passed"
