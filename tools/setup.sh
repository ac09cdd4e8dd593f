#!/bin/sh
# Installs the Debian packages the build and tests need, only when missing;
# "setup.sh check" adds clang for make check, "setup.sh package" installs
# what make package-test needs.
need=""
lean=""
if [ "${1:-}" = package ]; then
  command -v dpkg-shlibdeps >/dev/null 2>&1 || lean="$lean dpkg-dev"
  command -v man >/dev/null 2>&1 || lean="$lean man-db"
  # systemd-analyze only, for verifying the unit.
  command -v systemd-analyze >/dev/null 2>&1 || lean="$lean systemd"
else
  command -v cmake >/dev/null 2>&1 || need="$need cmake"
  command -v ninja >/dev/null 2>&1 || need="$need ninja-build"
  command -v g++ >/dev/null 2>&1 || need="$need g++"
  # make check compiles with clang.
  [ "${1:-}" != check ] || command -v clang++ >/dev/null 2>&1 || need="$need clang"
  command -v tmux >/dev/null 2>&1 || need="$need tmux"
  [ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
  # Speech (option V): espeak-ng and its voices; the build goes on without it.
  [ -f /usr/include/espeak-ng/speak_lib.h ] || lean="$lean libespeak-ng-dev espeak-ng-data"
  # ombiweb: Boost.Beast and Asio; npm brings xterm.js and puppeteer-core.
  [ -f /usr/include/boost/beast.hpp ] || need="$need libboost-dev"
  command -v npm >/dev/null 2>&1 || need="$need npm"
  # The run history: SQLite.
  [ -f /usr/include/sqlite3.h ] || need="$need libsqlite3-dev"
  # The page's browser test: Debian's chromium and a monospace font, without
  # the desktop that chromium's recommended packages would bring.
  [ -x /usr/bin/chromium ] || lean="$lean chromium"
  [ -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || lean="$lean fonts-dejavu-core"
fi
[ -z "$need$lean" ] && exit 0
echo "installing:$need$lean"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q || exit 1
[ -z "$need" ] || $SUDO apt-get install -y -q $need || exit 1
[ -z "$lean" ] || $SUDO apt-get install -y -q --no-install-recommends $lean
