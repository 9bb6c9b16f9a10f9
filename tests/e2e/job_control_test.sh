#!/usr/bin/env bash
# Job control under an interactive shell: Ctrl+Z (typed in kvtrack) and kill -TSTP to the job
# stop kvtrack with the terminal handed back cooked (stty) on the normal screen; fg brings
# the whole screen back and the keys act again; Alt+X then ends it with status 0 and the
# terminal restored.
source "$(dirname "$0")/lib.sh"

sed -e '6s/.*/42 0 0 71 0 0\r/' -e '12s/.*/0\r/' "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"

tmux -L "$SOCKET" -f /dev/null new-session -d -x 80 -y 25 -s e2e \
  "cd '$WORK' && env -i PATH='$PATH' HOME='$WORK' TERM=tmux-256color PS1='$ ' bash --norc --noprofile -i"
wait_for '$'
command() { keys -l "$1"; keys Enter; }

command "ASAN_OPTIONS=verify_asan_link_order=0 FAKETIME_DONT_FAKE_MONOTONIC=1 faketime '2000-01-01 12:00:00' '$KVTRACK'"
wait_for 'KV v 3.06'
wait_for '12:00:0'

# Ctrl+Z as typed in kvtrack stops the job.
keys C-z
wait_for 'Stopped'
command "stty -a > stty.stopped; echo checked"
wait_for 'checked'
expect_terminal_restored "$WORK/stty.stopped"
command clear  # so that the next stop's message is a new one

command fg
wait_for 'KV v 3.06'
wait_for 'Saturday, January 01, 2000'
keys H
wait_for '13:00:'

# A stop sent from outside to kvtrack alone: the terminal is handed back while it is
# stopped (nobody takes it, so it is looked at from here), and a continue brings the
# screen back.
pid=$(program_pid)
[ -n "$pid" ] || fail "no kvtrack process"
kill -TSTP "$pid"
for _ in $(seq 50); do
  [ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] && break
  sleep 0.1
done
[ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || fail "kvtrack did not stop"
stty -a -F "$(tmux -L "$SOCKET" display -p -t e2e '#{pane_tty}')" > "$WORK/stty.stopped2"
expect_terminal_restored "$WORK/stty.stopped2"
kill -CONT "$pid"
wait_for 'KV v 3.06'
wait_for '13:00:'
keys Escape
wait_for '12:00:'

keys M-x
wait_for '█ Thanks for using KELVORA ! █'
command "stty -a > stty.end; echo status=\$?"
wait_for 'status=0'
expect_terminal_restored "$WORK/stty.end"
echo "e2e job control: passed"
