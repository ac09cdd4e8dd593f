#!/bin/sh
# Checks the include rules of the tree at ROOT (default: the repository):
#  - a program folder (student, editor, viewer, tools, tools/results, web)
#    includes its own files and shared/, never another program's folder;
#  - a layer of shared/ includes only itself and the layers below it:
#      platform   nothing else
#      speech     platform
#      screen     platform
#      text       platform screen
#      answer     platform screen text
#      lesson     platform text
#      engine     platform screen text answer lesson
#      classroom  platform screen text answer lesson engine
#      tool       platform text lesson
#      results    platform screen text answer lesson engine classroom tool
#    and shared/Context.h, the program context, from any layer but platform;
#  - nothing in shared/ includes a program folder.
# Tests and benchmarks may include anything and are not checked.
# Prints each broken rule as "file:line: ..." and exits 1 when there is one.
# Usage: tools/check_includes.sh [ROOT]
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
dirs=
for d in student editor viewer tools web shared; do
  [ -d "$d" ] && dirs="$dirs $d"
done
[ -n "$dirs" ] || { echo "check_includes: no source folder in $root" >&2; exit 2; }
# shellcheck disable=SC2086
find $dirs -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort |
  while IFS= read -r file; do
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed "s|^|$file:|" || true
  done |
  awk -F: '
    BEGIN {
      may["platform"] = ""
      may["speech"] = "platform"
      may["screen"] = "platform"
      may["text"] = "platform screen"
      may["answer"] = "platform screen text"
      may["lesson"] = "platform text"
      may["engine"] = "platform screen text answer lesson"
      may["classroom"] = "platform screen text answer lesson engine"
      may["tool"] = "platform text lesson"
      may["results"] = "platform screen text answer lesson engine classroom tool"
      bad = 0
    }
    # The unit a path belongs to: a program folder, "shared/LAYER", or
    # "shared" for a file directly in shared/ (the program context).
    function unit(path,   n, p) {
      n = split(path, p, "/")
      if (p[1] == "shared") return n > 2 ? "shared/" p[2] : "shared"
      if (p[1] == "tools" && n > 2 && p[2] == "results") return "tools/results"
      if (n > 1 && (p[1] == "student" || p[1] == "editor" || p[1] == "viewer" ||
                    p[1] == "tools" || p[1] == "web")) return p[1]
      return ""
    }
    function allowed(from, to,   layer, list, n, i) {
      if (from == to) return 1
      if (from !~ /^shared/) return to ~ /^shared/
      if (to !~ /^shared/) return 0
      if (from == "shared") return 1  # the program context holds every layer
      layer = substr(from, 8)
      if (!(layer in may)) return 0
      if (to == "shared") return layer != "platform"
      n = split(may[layer], list, " ")
      for (i = 1; i <= n; ++i)
        if (to == "shared/" list[i]) return 1
      return 0
    }
    {
      file = $1; line = $2
      text = $0; sub(/^[^"]*"/, "", text); sub(/".*$/, "", text)
      if (text !~ /\//) next  # beside the including file
      from = unit(file); to = unit(text)
      if (from == "" || to == "") next
      if (!allowed(from, to)) {
        printf "%s:%s: %s may not include %s\n", file, line, from, text
        bad = 1
      }
    }
    END { exit bad }
  '
