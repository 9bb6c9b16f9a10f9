# Helpers for the e2e tests of the utilities screens; sourced after lib.sh.

# Starts kvtrack in the demo station folder, its PC clock on UTC, at a fixed time.
start_demo_station() {
  sed -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
  cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
  start "$1" "$KVTRACK"
  wait_for 'KV v 3.06'
}

# F10, then the key of a utilities menu item.
open_utility() {
  keys F10
  sleep 0.3
  keys "$1"
}

# Back in the utilities menu: Esc returns to the console, where Alt+X must end the program
# with exit status 0.
exit_cleanly() {
  wait_for 'KV UTILITIES MENU'
  keys Escape
  wait_for 'KV v 3.06'
  keys M-x
  local status
  status=$(exit_status)
  [ "$status" = 0 ] || fail "Alt+X ended with status $status"
}
