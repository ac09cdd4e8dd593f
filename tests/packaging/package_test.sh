#!/bin/sh
# The installed forms of the suite: make install into a DESTDIR under a
# PREFIX, the Debian package (its file list, and --version of the programs
# extracted from it), the man pages and systemd-analyze verify on the unit.
# Uses the build folder BUILD (default build); prints one summary line.
set -eu
BUILD=${1:-build}
JOBS=${JOBS:-$(nproc)}
cd "$(dirname "$0")/../.."
version=$(sed -n 's/^project(ombi VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
programs="ombi ombiedit ombitut ombilesson ombiresults ombiweb"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package-test: FAILED: $*"; exit 1; }

# Each program answers --version as NAME VERSION, from the folder given.
check_versions() {
  for p in $programs; do
    out=$("$1/$p" --version </dev/null) || fail "$1/$p --version exits $?"
    [ "$out" = "$p $version" ] || fail "$1/$p --version says '$out'"
  done
}

make -s install BUILD="$BUILD" JOBS="$JOBS" PREFIX=/opt/ombi DESTDIR="$tmp/dest" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "make install"; }
check_versions "$tmp/dest/opt/ombi/bin"
[ -f "$tmp/dest/opt/ombi/share/man/man1/ombi.1.gz" ] || fail "make install: no man page"
[ -f "$tmp/dest/opt/ombi/share/ombi/demo/FABLES.OMD" ] || fail "make install: no demo classroom"
grep -q '^ExecStart=/opt/ombi/bin/ombiweb ' "$tmp/dest/opt/ombi/lib/systemd/system/ombiweb.service" ||
  fail "make install: the unit does not start /opt/ombi/bin/ombiweb"

make -s package BUILD="$BUILD" JOBS="$JOBS" >"$tmp/package.log" 2>&1 ||
  { cat "$tmp/package.log"; fail "make package"; }
deb=$(ls "$BUILD"/ombi_"$version"_*.deb)
# Permissions, owner and path of every entry; sizes and dates change.
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' | sort -k3 >"$tmp/files"
sort -k3 packaging/package-files.txt | diff -u - "$tmp/files" || fail "the package's files differ"
for field in "Package: ombi" "Version: $version" "Depends: adduser"; do
  dpkg-deb -f "$deb" | grep -q "^$field" || fail "control: no '$field'"
done
dpkg-deb -x "$deb" "$tmp/root"
check_versions "$tmp/root/usr/bin"

# The man pages render without a warning.
for page in "$tmp"/root/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $(basename "$page"): $warnings"
done

# The unit as packaged, with the extracted ombiweb and man pages in place of
# the installed ones; any word from systemd-analyze is a fault.
sed "s#=/usr/bin/ombiweb #=$tmp/root/usr/bin/ombiweb #" "$tmp/root/usr/lib/systemd/system/ombiweb.service" \
  >"$tmp/ombiweb.service"
said=$(MANPATH="$tmp/root/usr/share/man" systemd-analyze verify "$tmp/ombiweb.service" 2>&1) ||
  fail "systemd-analyze verify: $said"
[ -z "$said" ] || fail "systemd-analyze verify: $said"

echo "package-test: passed: make install, $(basename "$deb") ($(wc -l <"$tmp/files") entries), --version of $(echo $programs | wc -w) programs, man pages, unit verified"
