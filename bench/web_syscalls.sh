#!/bin/sh
# System calls per key under ombiweb, beside the floor of four (the page's
# message received, written to the program's terminal, its echo read back,
# sent to the page). bench_web_load's pupils type at the name prompt while
# strace counts the server's calls, and those of the programs, over the
# measured seconds; the keys are those it saw echoed.
#   bench/web_syscalls.sh BUILD_DIR DEMO_DIR     PUPILS=25 SECS=8 RATE=5
set -eu
build=$(realpath "$1")
demo=$(realpath "$2")
pupils=${PUPILS:-25} secs=${SECS:-8} rate=${RATE:-5}
for p in "$build/bench_web_load" "$build/ombiweb"; do
  [ -x "$p" ] || { echo "no program $p" >&2; exit 1; }
done

work=$(mktemp -d)
bench="" tracers=""
finish() {
  for p in $tracers $bench; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

# waitfor TEXT: until the load client's output holds TEXT (60 s at most).
waitfor() {
  tries=0
  until grep -q "$1" "$work/load.txt"; do
    tries=$((tries + 1))
    [ $tries -lt 600 ] || { echo "the load client never said: $1" >&2; cat "$work/load.txt" >&2; exit 1; }
    sleep 0.1
  done
}

stdbuf -oL "$build/bench_web_load" "$build/ombiweb" "$demo" "$pupils" "$secs" "$rate" \
  >"$work/load.txt" 2>&1 &
bench=$!
waitfor "at the name prompt"
server=$(pgrep -P "$bench" ombiweb)
programs=$(pgrep -P "$server" | sed 's/^/-p /' | tr '\n' ' ')
# Its second of warming up, then the measure.
sleep 1
strace -c -f -o "$work/server.txt" -p "$server" 2>/dev/null &
tracers="$!"
# shellcheck disable=SC2086
strace -c -o "$work/programs.txt" $programs 2>/dev/null &
tracers="$tracers $!"
waitfor "keys echoed"
for p in $tracers; do kill -INT "$p" 2>/dev/null || true; done
for p in $tracers; do wait "$p" 2>/dev/null || true; done
tracers=""
wait "$bench" || true
bench=""

keys=$(awk '/keys echoed/ {for (i = 1; i < NF; ++i) if ($(i + 1) == "keys") print $i}' "$work/load.txt")
# syscall FILE NAME: the calls to NAME (or the total), and how many failed.
syscall() { awk -v n="$2" '$NF == n {if (NF == 6) print $4 " " $5; else print $4 " 0"}' "$1"; }
per() { awk -v a="$1" -v k="$keys" 'BEGIN {printf "%.2f", k ? a / k : 0}'; }

set -- $(syscall "$work/server.txt" total) 0 0
srvCalls=$1 srvErrors=$2
set -- $(syscall "$work/programs.txt" total) 0 0
progCalls=$1
set -- $(syscall "$work/programs.txt" rt_sigreturn) 0
sigreturns=$1
echo "system calls per key under ombiweb: $pupils pupils typing $rate keys/s for $secs s, $keys keys"
echo "  server:   $srvCalls calls, $(per "$srvCalls") a key ($(per "$srvErrors") failed); floor 4, ratio $(awk -v a="$(per "$srvCalls")" 'BEGIN {printf "%.2f", a / 4}')x"
echo "  programs: $progCalls calls, $(per "$progCalls") a key ($(per "$sigreturns") rt_sigreturn)"
echo "  the server's calls:"
awk 'NR > 2 && $NF != "total" && $1 !~ /^-/ && $4 + 0 > 0 {print "    " $NF ": " $4 (NF == 6 ? " (" $5 " failed)" : "")}' \
  "$work/server.txt" | head -12
