#!/usr/bin/env bash
# The window module against the program that loads it: the module's references to the
# program's own symbols (namespace vorna) are all exported by the program, and the
# module defines none of the program's functions or data itself (it links no copy of
# the platform library, so there is one program state and one display model).
#
#   window_module_symbols.sh VORNA MODULE
set -u
vorna=$1
module=$2
fail=0
exported=$(nm -D --defined-only "$vorna" | awk '{ print $3 }' | sort -u)
needed=$(nm -D --undefined-only "$module" | awk '$2 ~ /5vorna/ { print $2 }' | sort -u)
[ -n "$needed" ] || { echo "FAILED: the module uses nothing of the program"; exit 1; }
unresolved=$(comm -23 <(echo "$needed") <(echo "$exported"))
[ -z "$unresolved" ] || { echo "FAILED: the program does not export:"; c++filt <<<"$unresolved"; fail=1; }
# Strong definitions only: inline functions and templates (weak, unique) may be in both.
twice=$(comm -12 <(nm -D --defined-only "$module" | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u) <(echo "$exported"))
[ -z "$twice" ] || { echo "FAILED: the module has its own copy of:"; c++filt <<<"$twice"; fail=1; }
[ "$fail" = 0 ] && echo "the module uses the program's $(wc -l <<<"$needed") symbols and copies none"
exit $fail
