#!/usr/bin/env bash
# Holds the build to the table of layers.
#
#   check_layers.sh COMPILER TABLE BUILT SOURCE_DIR
#
# TABLE is tests/layers/layers.txt ("library: libraries it declares", bottom up). BUILT
# is what the build made of the libraries, one line each:
#   library|one of its headers|the libraries it declares|its include directories (|...)
# Checks that the table names only libraries above the one it describes (no cycle), that
# each library declares in CMake what the table says, and that with its real include
# directories each library can include a header of exactly the libraries the table lets
# it reach, and of no other: an upward include does not build. Last, that no source of
# the program reaches a header by a path relative to its own folder, past the include
# roots.
set -u
compiler=$1
table=$2
built=$3
source_dir=$4

fail=0
problem() {
  echo "$*"
  fail=1
}

declare -A table_deps declared header dirs
order=()
while IFS= read -r line; do
  case $line in '#'* | '') continue ;; esac
  library=${line%%:*}
  deps=$(echo ${line#*:})
  for dep in $deps; do
    [ -n "${table_deps[$dep]+set}" ] || problem "table: $library names $dep, which is not listed above it"
  done
  table_deps[$library]=$deps
  order+=("$library")
done <"$table"

while IFS='|' read -r library sample deps rest; do
  [ -n "$library" ] || continue
  header[$library]=$sample
  declared[$library]=$deps
  dirs[$library]=$rest
done <"$built"

# Every library in both, declaring the same.
sorted() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort | tr '\n' ' '; }
for library in "${order[@]}"; do
  if [ -z "${header[$library]+set}" ]; then
    problem "$library is in the table but not built"
  elif [ "$(sorted "${table_deps[$library]}")" != "$(sorted "${declared[$library]}")" ]; then
    problem "$library declares '${declared[$library]}' in CMake, the table says '${table_deps[$library]}'"
  fi
done
for library in "${!header[@]}"; do
  [ -n "${table_deps[$library]+set}" ] || problem "$library is built but missing from the table"
done
[ "$fail" = 0 ] || exit 1

# What each library may reach: itself and, in turn, what the libraries it names reach.
declare -A reach
for library in "${order[@]}"; do
  all=" $library "
  for dep in ${table_deps[$library]}; do
    for r in ${reach[$dep]}; do
      case $all in *" $r "*) ;; *) all="$all$r " ;; esac
    done
  done
  reach[$library]=$all
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
checked=0
for library in "${order[@]}"; do
  flags=()
  IFS='|' read -r -a list <<<"${dirs[$library]}"
  for dir in "${list[@]}"; do [ -n "$dir" ] && flags+=("-I$dir"); done
  for other in "${order[@]}"; do
    include=${header[$other]}
    output=$(cd "$scratch" && printf '#include "%s"\n' "$include" |
      "$compiler" -std=c++20 -E -x c++ "${flags[@]}" -o /dev/null - 2>&1)
    built_ok=$?
    checked=$((checked + 1))
    case ${reach[$library]} in
      *" $other "*)
        [ "$built_ok" = 0 ] || problem "$library cannot include $include, which it may: $output" ;;
      *)
        if [ "$built_ok" = 0 ]; then
          problem "$library can include $include, which the layers forbid"
        elif ! grep -q "$include" <<<"$output" || ! grep -qiE 'no such file|not found' <<<"$output"; then
          problem "$library including $include failed, but not for want of the header: $output"
        fi ;;
    esac
  done
done

# A quoted include is looked for first beside the including file: none may be found there.
cd "$source_dir"
for folder in $(for library in "${order[@]}"; do dirname "${header[$library]}"; done) app tools; do
  for file in $(find "$folder" -maxdepth 2 \( -name '*.cpp' -o -name '*.h' \)); do
    while IFS= read -r include; do
      [ -e "$(dirname "$file")/$include" ] && problem "$file includes $include beside itself, past the include roots"
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done

[ "$fail" = 0 ] || exit 1
echo "layers hold: ${#order[@]} libraries, $checked includes tried"
