#!/bin/sh
# Installs the Debian packages the build and tests need, only when missing.
need=""
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v ninja >/dev/null 2>&1 || need="$need ninja-build"
command -v g++ >/dev/null 2>&1 || need="$need g++"
command -v tmux >/dev/null 2>&1 || need="$need tmux"
[ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
[ -z "$need" ] && exit 0
echo "installing:$need"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -q && $SUDO apt-get install -y -q $need
