# Helpers for the end-to-end tests: the real program in tmux, in a fresh folder.
# Each test sources this with the program path as $1, the source tree as $2 and the folder
# of all the programs as $3 (beside kvtrack when not given).
set -euo pipefail

KVTRACK="$1"
SOURCE_DIR="$2"
BIN_DIR="${3:-$(dirname "$KVTRACK")}"
WORK=$(mktemp -d)
SOCKET="kv-e2e-$$-$RANDOM"
RUNS=0

cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

# Starts a command in an 80x25 tmux pane inside $WORK at a fixed starting time that then
# runs on (or at the real time for "-": faketime's wrapper reports a program ended by a
# signal as status 1); the exit status lands in $WORK/status and the terminal's modes
# afterwards in $WORK/stty. faketime preloads its library ahead of the address
# sanitizer's, which the sanitizer build must be told to accept.
start() {
  local when="$1" clock
  shift
  clock="faketime '$when'"
  [ "$when" = - ] && clock=""
  # A fresh server per run: a server just killed may still hold the old socket.
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  RUNS=$((RUNS + 1))
  SOCKET="kv-e2e-$$-$RANDOM-$RUNS"
  rm -f "$WORK/status"
  tmux -L "$SOCKET" -f /dev/null new-session -d -x 80 -y 25 -s e2e \
    "cd '$WORK' && ASAN_OPTIONS=verify_asan_link_order=0 FAKETIME_DONT_FAKE_MONOTONIC=1 $clock $*; s=\$?; stty -a > '$WORK/stty' 2>&1; echo \$s > '$WORK/status'; sleep 30"
}

screen_text() { tmux -L "$SOCKET" capture-pane -p -t e2e; }

# Waits until the screen shows the text (a fixed string), up to 10 seconds.
wait_for() {
  for _ in $(seq 100); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed: $1"
}

# Waits until the screen no longer shows the text, up to 10 seconds.
wait_gone() {
  for _ in $(seq 100); do
    screen_text | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "the screen kept showing: $1"
}

keys() { tmux -L "$SOCKET" send-keys -t e2e "$@"; }

# Pastes text into the pane in one piece, bracketed when the program asked for that.
paste() {
  tmux -L "$SOCKET" set-buffer -b e2e -- "$1"
  tmux -L "$SOCKET" paste-buffer -p -b e2e -t e2e
}

# The process id of the program (named by $1, kvtrack when not given) running in the pane.
program_pid() {
  local name="${1:-kvtrack}" pane
  pane=$(tmux -L "$SOCKET" display -p -t e2e '#{pane_pid}')
  ps -e -o pid=,ppid=,comm= | awk -v root="$pane" -v name="$name" '
    { parent[$1] = $2; command[$1] = $3 }
    END {
      for (p in command) {
        if (command[p] != name) continue
        for (q = p; q in parent; q = parent[q]) if (q == root) { print p; exit }
      }
    }'
}

# Fails unless the terminal is back to normal: the modes `stty -a` printed (in the file $1)
# are cooked, the pane has left the alternate screen and shows the cursor.
expect_terminal_restored() {
  local modes
  modes=$(cat "$1")
  grep -qwE -- '-icanon|-echo|-isig' <<<"$modes" && fail "the terminal was left raw: $modes"
  grep -qw icanon <<<"$modes" || fail "no terminal modes: $modes"
  [ "$(tmux -L "$SOCKET" display -p -t e2e '#{alternate_on}')" = 0 ] ||
    fail "the alternate screen is still on"
  [ "$(tmux -L "$SOCKET" display -p -t e2e '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden"
}

# Copies the demo station folder into $WORK.
demo_folder() { cp "$SOURCE_DIR"/data/demo/* "$WORK/"; }

# Fails unless a file in $WORK holds exactly the bytes printf makes of the format.
expect_file() {
  local name="$1"
  shift
  # shellcheck disable=SC2059
  printf "$@" > "$WORK/expected.bytes"
  cmp -s "$WORK/expected.bytes" "$WORK/$name" || {
    od -c "$WORK/$name" | head -20 >&2
    fail "$name is not as expected"
  }
}

# Waits for the program to end and prints its exit status.
exit_status() {
  for _ in $(seq 100); do
    [ -s "$WORK/status" ] && { cat "$WORK/status"; return 0; }
    sleep 0.1
  done
  fail "the program did not end"
}

# Presses a key until the text leaves the screen, up to 10 seconds: for prompts that first
# sound an alert and discard the keys typed meanwhile, as the PC's keyboard flush does.
press_until_gone() {
  for _ in $(seq 20); do
    keys "$1"
    sleep 0.5
    screen_text | grep -qF -- "$2" || return 0
  done
  fail "the screen kept showing: $2"
}
