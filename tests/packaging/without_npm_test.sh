#!/bin/sh
# Configures and builds in a fresh folder (default build-nonpm) with npm
# missing from PATH, then runs every test there: the terminal programs and
# their tests must build and pass, ombiweb is left out with one message.
# Prints one summary line.
set -eu
cd "$(dirname "$0")/../.."
DIR=${1:-build-nonpm}
JOBS=${JOBS:-$(nproc)}
fail() { echo "without-npm-test: FAILED: $*"; exit 1; }
farm=$(mktemp -d)
trap 'rm -rf "$farm"' EXIT

# A PATH without npm: each folder of PATH that holds npm or npx is replaced
# by a folder of links to everything else in it.
path=""
old_ifs=$IFS
IFS=:
for d in $PATH; do
  if [ -e "$d/npm" ] || [ -e "$d/npx" ]; then
    links="$farm/$(echo "$d" | tr / _)"
    mkdir -p "$links"
    for f in "$d"/* "$d"/.[!.]*; do
      [ -e "$f" ] || continue
      case "${f##*/}" in npm | npx) ;; *) ln -s "$f" "$links/${f##*/}" ;; esac
    done
    d=$links
  fi
  path="$path${path:+:}$d"
done
IFS=$old_ifs
PATH=$path
export PATH
if command -v npm >/dev/null 2>&1; then fail "npm is still in PATH"; fi

rm -rf "$DIR"
cmake -S . -B "$DIR" -G Ninja >"$farm/configure.log" 2>&1 || { cat "$farm/configure.log"; fail "configure"; }
said=$(grep -c "ombiweb and its tests are skipped: npm is not in PATH" "$farm/configure.log" || true)
[ "$said" = 1 ] || { cat "$farm/configure.log"; fail "configure did not say once that ombiweb is skipped"; }
cmake --build "$DIR" -j "$JOBS" >"$farm/build.log" 2>&1 || { tail -40 "$farm/build.log"; fail "build"; }
if grep -q "warning:" "$farm/build.log"; then grep "warning:" "$farm/build.log"; fail "compiler warnings"; fi
[ ! -e "$DIR/ombiweb" ] || fail "ombiweb was built"
for p in ombi ombiedit ombitut ombilesson ombiresults; do
  [ -x "$DIR/$p" ] || fail "$p was not built"
done
(cd "$DIR" && ctest -j "$JOBS" >"$farm/ctest.log" 2>&1) || { grep -E "Failed|\*\*\*" "$farm/ctest.log"; fail "tests"; }
summary=$(grep "tests passed" "$farm/ctest.log")
echo "without-npm-test: passed: built without npm (no ombiweb), $summary"
