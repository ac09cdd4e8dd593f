#!/bin/sh
# What programs cost while nobody types, each at its first prompt in tmux:
# ombi at the student's name, and the curses peer (bench/peers) that shows
# the same prompt and clock, and their resident memory there. CPU time comes
# from /proc/PID/schedstat (in nanoseconds), wake-ups from the voluntary
# context switches, system calls from strace. Then 1, 10 and 100 copies in one tmux server: the programs'
# CPU and the server's, per second.
#   bench/idle.sh BUILD_DIR PEER_PROGRAM     SECS=10 by default
set -eu
build=$(realpath "$1")
peer=$(realpath "$2")
secs=${SECS:-10}
ombi="$build/ombi"
for p in "$ombi" "$peer"; do [ -x "$p" ] || { echo "no program $p" >&2; exit 1; }; done

work=$(mktemp -d)
servers=""
finish() {
  for s in $servers; do tmux -L "$s" kill-server 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

ns() { awk '{print $1}' "/proc/$1/schedstat" 2>/dev/null || echo 0; }
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
sum() { t=0; for p in $2; do t=$((t + $($1 "$p"))); done; echo $t; }

# start NAME COPIES PROGRAM KEYS: COPIES windows of one server, each running
# PROGRAM in the empty classroom, KEYS sent to each once it runs. Sets pids
# and server.
start() {
  name=$1 copies=$2 prog=$3 keys=$4
  dir="$work/$name"
  rm -rf "$dir"
  mkdir -p "$dir/class"
  servers="$servers $name"
  i=0
  while [ $i -lt "$copies" ]; do
    cmd="cd $dir/class && echo \$\$ > $dir/pid$i && exec $prog"
    if [ $i -eq 0 ]; then
      tmux -u -L "$name" -f /dev/null new-session -d -x 80 -y 25 -s idle "sh -c '$cmd'"
      tmux -L "$name" set-option -g status off >/dev/null
    else
      tmux -u -L "$name" new-window -d -t idle "sh -c '$cmd'"
    fi
    i=$((i + 1))
  done
  pids=""
  i=0
  while [ $i -lt "$copies" ]; do
    tries=0
    while [ ! -s "$dir/pid$i" ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
    pids="$pids $(cat "$dir/pid$i")"
    i=$((i + 1))
  done
  sleep 1
  if [ -n "$keys" ]; then
    i=0
    while [ $i -lt "$copies" ]; do tmux -L "$name" send-keys -t "idle:$i" $keys; i=$((i + 1)); done
  fi
  sleep 1
  server=$(tmux -L "$name" display-message -p '#{pid}')
}

stop() { tmux -L "$1" kill-server 2>/dev/null || true; }

# measure: CPU (ns) and wake-ups of the programs and of the server over secs.
measure() {
  p0=$(sum ns "$pids"); w0=$(sum switches "$pids"); s0=$(ns "$server")
  sleep "$secs"
  p1=$(sum ns "$pids"); w1=$(sum switches "$pids"); s1=$(ns "$server")
  progNs=$(((p1 - p0) / secs)); wakes=$(((w1 - w0) / secs)); serverNs=$(((s1 - s0) / secs))
}

# rss PID: resident memory in kB.
rss() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# syscalls PID: system calls per second, counted by strace.
syscalls() {
  out="$work/strace.$1"
  timeout -s INT "$secs" strace -c -f -p "$1" -o "$out" 2>/dev/null || true
  calls=$(awk '$NF == "total" {print $(NF-1)}' "$out" 2>/dev/null)
  echo "$(awk -v c="${calls:-0}" -v s="$secs" 'BEGIN {printf "%.1f", c / s}')"
}

us() { awk -v n="$1" 'BEGIN {printf "%.1f", n / 1000}'; }
ms() { awk -v n="$1" 'BEGIN {printf "%.2f", n / 1000000}'; }

echo "idle cost at the first prompt, in tmux, over $secs s"
start ombi1 1 "$ombi" Enter
ombiRss=$(rss $pids)
measure
ombiNs=$progNs ombiWakes=$wakes
ombiCalls=$(syscalls "$(echo $pids)")
stop ombi1
start peer1 1 "$peer" ""
peerRss=$(rss $pids)
measure
peerNs=$progNs peerWakes=$wakes
peerCalls=$(syscalls "$(echo $pids)")
stop peer1
printf "  ombi        %8s us CPU/s  %3d wake-ups/s  %5s system calls/s\n" "$(us $ombiNs)" "$ombiWakes" "$ombiCalls"
printf "  curses peer %8s us CPU/s  %3d wake-ups/s  %5s system calls/s\n" "$(us $peerNs)" "$peerWakes" "$peerCalls"
echo "  ombi / peer CPU: $(awk -v a="$ombiNs" -v b="$peerNs" 'BEGIN {printf "%.2f", b ? a / b : 0}')x (target <= 1.0x, 1 wake-up/s)"
echo "  resident memory: ombi $ombiRss kB, curses peer $peerRss kB:" \
  "$(awk -v a="$ombiRss" -v b="$peerRss" 'BEGIN {printf "%.2f", b ? a / b : 0}')x (target <= 1.2x)"

echo "copies idle in one tmux server (CPU per second: the programs, the server)"
for n in 1 10 100; do
  start "ombicopies$n" "$n" "$ombi" Enter
  measure
  line="  $n copies: ombi $(ms $progNs) + server $(ms $serverNs) ms/s"
  stop "ombicopies$n"
  start "peercopies$n" "$n" "$peer" ""
  measure
  echo "$line;  peer $(ms $progNs) + server $(ms $serverNs) ms/s"
  stop "peercopies$n"
done
