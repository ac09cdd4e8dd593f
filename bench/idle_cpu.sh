#!/bin/sh
# CPU time that a program waiting for a key uses inside tmux over 10 seconds
# (the target is under 50 ms in all, start-up included).
#   bench/idle_cpu.sh [program]     default: build/ombi (its title screen); SECS=10
set -eu
cd "$(dirname "$0")/.."
prog=$(realpath "${1:-${BUILD:-build}/ombi}")
secs=${SECS:-10}
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }
[ -x "$prog" ] || { echo "no program $prog (run make build)" >&2; exit 1; }

name=ombibench$$
dir=$(mktemp -d)
socket=""
finish() {
  tmux -L "$name" kill-server 2>/dev/null || true
  [ -n "$socket" ] && rm -f "$socket"
  rm -rf "$dir"
}
trap finish EXIT
tmux -u -L "$name" -f /dev/null new-session -d -x 80 -y 25 \
  "sh -c 'echo \$\$ > $dir/pid; exec $prog'"
tmux -L "$name" set-option -g status off >/dev/null
socket=$(tmux -L "$name" display-message -p '#{socket_path}')

tries=0
while [ ! -s "$dir/pid" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
pid=$(cat "$dir/pid")
sleep "$secs"
[ -r "/proc/$pid/stat" ] || { echo "the program ended before the measure" >&2; exit 1; }
# utime and stime, in clock ticks, are fields 14 and 15 (12 and 13 after the name).
ticks=$(sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}')
hz=$(getconf CLK_TCK)
ms=$((ticks * 1000 / hz))
echo "$(basename "$prog") waiting ${secs} s in tmux: ${ms} ms of CPU (target < 50 ms)"
