#!/usr/bin/env bash
# Program keys start the operator's programs without a shell, in the folder their entry
# names, with the terminal handed over; kvtrack comes back to an intact console after a
# program that ends, one ended by Ctrl+C, one that leaves the terminal raw, and a missing one.
source "$(dirname "$0")/lib.sh"

sed -e '12s/.*/0\r/' \
    -e '17s/.*/TOOLS\\SHOWARGS.EXE LOG.KV "two words"\r/' \
    -e '18s/.*/C:TOOLS\\WAITER.EXE\r/' \
    -e '19s/.*/TOOLS\\ODD.EXE\r/' \
    -e '27s/.*/NOPE.EXE\r/' \
    "$SOURCE_DIR/data/demo/KV_CFG.DAT" > "$WORK/KV_CFG.DAT"
cp "$SOURCE_DIR/data/demo/KV3_DIR.DAT" "$WORK/"
mkdir "$WORK/tools"
cat > "$WORK/tools/showargs" <<'SCRIPT'
#!/bin/sh
{ pwd; for a in "$@"; do echo "[$a]"; done; } > ../args.txt
echo "hello from showargs"
sleep 1
SCRIPT
printf '#!/bin/sh\necho "$PPID $$" > ../waiter.pids; echo waiting; exec sleep 60\n' > "$WORK/tools/waiter"
printf '#!/bin/sh\nprintf "\\033[?1000h\\033[?1h\\033="\nstty raw -echo\n' > "$WORK/tools/odd"
chmod +x "$WORK/tools/"*

start '2000-01-01 12:00:00' "$KVTRACK"
wait_for 'KV v 3.06'

console_back() {
  wait_for 'KV v 3.06'
  wait_for 'Station 1'
  wait_for 'QQ1EME'
}

keys M-F1
wait_for 'hello from showargs'
screen_text | grep -qF '▄█████▄ ██   ██ ██████ ██     ██' || fail "no SHELL banner for the program"
console_back
[ "$(cat "$WORK/args.txt")" = "$WORK/tools
[LOG.KV]
[two words]" ] || fail "the program got: $(cat "$WORK/args.txt")"

# Ctrl+C while a program runs goes to kvtrack and the program alike (here sent to the two
# directly: the harness's faketime wrapper would take it too and end the test's shell).
keys M-F2
wait_for 'waiting'
read -r kvtrack_pid waiter_pid < "$WORK/waiter.pids"
kill -INT "$kvtrack_pid" "$waiter_pid"
console_back
kill -0 "$kvtrack_pid" || fail "kvtrack died of the program's break"
keys M-F3
console_back
keys F10
wait_for 'KV UTILITIES MENU'
keys Escape
console_back

keys C-F1
wait_for 'NOPE.EXE not found!'
press_until_gone x 'NOPE.EXE not found!'
console_back

keys M-x
status=$(exit_status)
[ "$status" = 0 ] || fail "Alt+X ended with status $status"
echo "e2e program keys: passed"
