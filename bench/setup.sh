#!/bin/sh
# What the benchmarks need beyond the build and the tests, only when missing:
# the curses library of the idle benchmark's peer, and strace to count
# system calls.
need=""
[ -f /usr/include/curses.h ] || need="$need libncurses-dev"
command -v strace >/dev/null 2>&1 || need="$need strace"
command -v tmux >/dev/null 2>&1 || need="$need tmux"
[ -z "$need" ] && exit 0
echo "installing:$need"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -q && $SUDO apt-get install -y -q $need
