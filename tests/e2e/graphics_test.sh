#!/usr/bin/env bash
# F7 shows the world map in the terminal (Unicode symbols inside tmux), a dialog runs from
# graphics mode over the saved graphics screen, Alt+P writes the map as KVMAP.PNG, F7 brings
# the text screen back as it was, and Alt+X from graphics ends with the thanks box.
source "$(dirname "$0")/lib.sh"

sed -e '6s/.*/42 0 0 71 0 0\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$SOURCE_DIR/data/demo/KV_MAP.DAT" "$WORK/"
start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'
text_before=$(screen_text | sed -n '3,9p')

# Waits until the screen shows the map in symbols instead of text.
wait_for_map() {
  for _ in $(seq 100); do
    screen_text | grep -qF 'Station 1' || { screen_text | grep -q '[▀▄▌▐▏▕▁▔━│]' && return 0; }
    sleep 0.1
  done
  fail "the map did not appear"
}

keys F7
wait_for_map

# Station 1's dialog has no graphics variant yet: it runs on the text screen, with the
# graphics screen saved in KV00001.IMG meanwhile, and the map comes back after it.
keys F1
wait_for 'Call, Grid, or Latitude'
[ -e "$WORK/KV00001.IMG" ] || fail "the graphics screen was not saved"
keys Escape
wait_for_map
[ -e "$WORK/KV00001.IMG" ] && fail "the image file stayed after the restore"

keys M-p
for _ in $(seq 50); do
  [ -s "$WORK/KVMAP.PNG" ] && break
  sleep 0.1
done
[ -s "$WORK/KVMAP.PNG" ] || fail "Alt+P wrote no KVMAP.PNG"
[ "$(head -c 8 "$WORK/KVMAP.PNG" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "KVMAP.PNG is not a PNG file"

keys F7
wait_for 'Moon & Sky Data'
[ "$(screen_text | sed -n '3,9p' | sed 's/[0-9.+-]\{4,\}//g')" = \
  "$(echo "$text_before" | sed 's/[0-9.+-]\{4,\}//g')" ] || fail "the text screen did not come back"

keys F7
wait_for_map
keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X from graphics ended with status $status"
screen_text | grep -qF 'Thanks for using KELVORA' || fail "no thanks box after Alt+X from graphics"
echo "e2e graphics: passed"
