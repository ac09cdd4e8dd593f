#!/bin/sh
# Packs each lesson source demo/src/NAME.txt into demo/NAME.OMD with
# ombilesson, so the demo classroom always matches its sources.
# Usage: tools/pack_demo.sh [BUILD_DIR]   (default: build)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
tool=$build/ombilesson
if [ ! -x "$tool" ]; then
  echo "pack_demo: $tool not found; build first (make build)" >&2
  exit 2
fi
for src in "$root"/demo/src/*.txt; do
  [ -e "$src" ] || continue
  name=$(basename "$src" .txt)
  out=$root/demo/$name.OMD
  [ -e "$out" ] && [ "$out" -nt "$src" ] && [ "$out" -nt "$tool" ] && continue
  # Packed beside the lesson and put in place only when it differs, so that a
  # lesson being read is never seen half written.
  tmpdir=$(mktemp -d "$root/demo/.pack.XXXXXX")
  tmp=$tmpdir/$name.OMD
  "$tool" pack "$src" "$tmp"
  if [ -e "$out" ] && cmp -s "$tmp" "$out"; then
    rm -f "$tmp"
    touch "$out"
  else
    mv -f "$tmp" "$out"
  fi
  rmdir "$tmpdir"
done
