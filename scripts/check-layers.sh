#!/usr/bin/env bash
# Checks the layering of the source tree: every include names a folder its own folder may use,
# and every CMakeLists.txt lists its files explicitly. Prints each offence as file:line and fails.
#
#   scripts/check-layers.sh [TREE]      (default: the repository this script belongs to)
#
# Layers, lowest first: core <- druk, db <- framework <- subsystem folders <- app.
# A subsystem folder (company, risk, training, agents, accidents) never includes another one:
# modules meet only through the registries of the framework. The risk estimation methods
# (risk/methods) are window-free: they use the core only. The import tool stands beside the
# subsystems. Tests and benchmarks may include anything.
set -uo pipefail
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$tree" || exit 2

# folder (longest prefix wins) -> folders it may include
allowed_for() {
  case "$1" in
    core/*) echo "core" ;;
    druk/*) echo "core druk" ;;
    db/*) echo "core db" ;;
    framework/*) echo "core druk db framework" ;;
    risk/methods/*) echo "core risk/methods" ;;
    company/* | risk/* | training/* | agents/* | accidents/*)
      echo "core druk db framework ${1%%/*}" ;;
    import/*) echo "core druk db framework import" ;;
    app/shell/*) echo "core druk db framework app/shell" ;;
    app/*) echo "core druk db framework company risk training agents accidents import app" ;;
    *) echo "*" ;;
  esac
}

status=0
while IFS= read -r -d '' file; do
  file=${file#./}
  allowed=$(allowed_for "$file")
  [ "$allowed" = "*" ] && continue
  while IFS=: read -r line target; do
    # A plain "name.h" is the folder's own header.
    case "$target" in */*) ;; *) continue ;; esac
    ok=0
    for folder in $allowed; do
      case "$target" in "$folder"/*) ok=1; break ;; esac
    done
    if [ $ok = 0 ]; then
      echo "$file:$line: includes \"$target\", which its layer may not use (allowed: $allowed)"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" | sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o \
              -type f \( -name '*.cpp' -o -name '*.h' \) -print0)

while IFS= read -r -d '' list; do
  list=${list#./}
  grep -nE 'file[[:space:]]*\([[:space:]]*GLOB' "$list" | while IFS=: read -r line _; do
    echo "$list:$line: gathers files by a glob; list them explicitly"
  done | grep . && status=1
done < <(find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o -name CMakeLists.txt -print0)

# A template in reports/ that its list leaves out would be missing beside the program.
for template in reports/*.fr3; do
  [ -f "$template" ] && [ -f reports/CMakeLists.txt ] || continue
  name=${template#reports/}
  if ! grep -qF "\"$name\"" reports/CMakeLists.txt; then
    echo "$template: not listed in reports/CMakeLists.txt"
    status=1
  fi
done

[ $status = 0 ] && echo "Layers: no include runs from a lower layer to a higher one."
exit $status
