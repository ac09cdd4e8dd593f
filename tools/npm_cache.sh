#!/bin/sh
# Fills an npm cache folder with every package the build's lock files pin,
# for builds on machines without the registry:
#   sh tools/npm_cache.sh DIR        (on a machine with the registry)
#   npm_config_cache=DIR npm_config_offline=true make test   (anywhere)
set -eu
[ $# = 1 ] || { echo "usage: tools/npm_cache.sh DIR" >&2; exit 2; }
mkdir -p "$1"
cache=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
for source in web tests/browser; do
  work=$(mktemp -d)
  cp "$source/package.json" "$source/package-lock.json" "$work"
  (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error --cache "$cache") ||
    { rm -rf "$work"; exit 1; }
  rm -rf "$work"
done
echo "npm cache ready in $cache"
