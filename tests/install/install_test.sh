#!/usr/bin/env bash
# The program as a user gets it: installed into a temporary prefix (tree), or as the
# Debian package, listed, checked and unpacked (package). Either way the installed files
# are compared with tree.txt, the desktop entry validated, the manual page rendered, and
# the installed `vorna` run from elsewhere through headless scripts:
#   1. first start: the per-user directory is made and filled with the installed data and
#      the default settings; the settings are changed and the catalogue saved;
#   2. the installed catalogue changes (an update): the next start refreshes it there and
#      keeps the changed settings.cfg and lista.txt byte for byte;
#   3. XDG_DATA_HOME and --data choose other working directories;
#   4. a script that runs out (the driver's status 250, told under vorna's name);
#   5. refusals: an unknown option (also in English), a missing data file (exit 2, named);
#   6. the window module, where the build has one, found where the tree put it: without a
#      display --window gets as far as the module's own reason.
#
#   install_test.sh tree|package BUILD_DIR FIXTURE_TOOL VERSION WINDOW
#
# WINDOW is 1 when the build has the window front end (its module in the tree), else 0.
#
# With VORNA_UPDATE_SNAPSHOTS=1 the produced snapshots and tree listing replace the
# expected ones.
set -u
mode=$1
build=$2
fixture_tool=$3
version=$4
window=$5
here=$(cd "$(dirname "$0")" && pwd)
update=${VORNA_UPDATE_SNAPSHOTS:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
problem() {
  echo "FAILED: $*"
  fail=1
}

# The installed tree: its prefix in $root (bin/, share/).
if [ "$mode" = tree ]; then
  cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    exit 1
  }
  root=$work/prefix
else
  for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh test installs it)"; exit 1; }
  done
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    exit 1
  }
  deb=$(ls "$work"/package/*.deb)
  echo "== $(basename "$deb")"
  dpkg-deb --field "$deb"
  echo "== contents"
  dpkg-deb --contents "$deb" | tee "$work/contents.txt"
  # Everything under /usr (the files there are compared with tree.txt below), owned by root.
  awk '$6 !~ /^\.\/usr\// || $2 != "root/root"' "$work/contents.txt" | grep . && problem "the package has files outside /usr or not root's"
  control=$(dpkg-deb --field "$deb")
  for field in "Package: vorna" "Version: $version" "Section: science" "Depends: .*libsdl2" "Depends: .*liberfa" \
    "Description: observing aid for double stars"; do
    grep -q "^$field" <<<"$control" || problem "the package's control lacks '$field'"
  done
  if command -v lintian >/dev/null; then
    echo "== lintian"
    # As root lintian asks to be told that it may run so.
    lintian --allow-root --fail-on error,warning --display-info "$deb" >"$work/lintian.txt" 2>&1 || problem "lintian"
    cat "$work/lintian.txt"
    # Its notes on hardening are only informational, but a packaged program should have it.
    grep -q "hardening-" "$work/lintian.txt" && problem "the packaged program is not hardened"
  else
    echo "(lintian is not installed: the package is not checked by it)"
  fi
  dpkg-deb -x "$deb" "$work/unpacked" || exit 1
  root=$work/unpacked/usr
fi

# The files, against the list.
(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$work/tree.txt"
if [ "$update" = 1 ] && [ "$mode" = tree ]; then cp "$work/tree.txt" "$here/tree.txt"; fi
# A build without the window installs no window module.
if [ "$window" = 1 ]; then cp "$here/tree.txt" "$work/expected-tree.txt"
else grep -v '/vorna-window\.so$' "$here/tree.txt" >"$work/expected-tree.txt"; fi
diff -u "$work/expected-tree.txt" "$work/tree.txt" || problem "the installed files differ from tree.txt"
[ -x "$root/bin/vorna" ] || problem "bin/vorna is not executable"
# Each PNG icon in the folder of its size (the width and height of its header).
for png in "$root"/share/icons/hicolor/*x*/apps/vorna.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  actual=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$actual" = "$size" ] || problem "the icon in $size is $actual"
done

command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing (desktop-file-utils)"; exit 1; }
desktop-file-validate "$root/share/applications/vorna.desktop" || problem "desktop-file-validate"
# The manual page renders without a warning, with its key reference.
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$root/share/man/man1/vorna.1.gz" >"$work/man.txt" 2>"$work/man.err"
[ -s "$work/man.err" ] && { cat "$work/man.err"; problem "man -l warned"; }
for heading in OPTIONS KEYS "Sky map" "Telescope view" "EXIT STATUS"; do
  grep -q "$heading" "$work/man.txt" || problem "the manual page lacks $heading"
done

# Runs the installed program from an unrelated directory with a fresh home:
#   run NAME SCRIPT EXPECTED_EXIT [vorna options...]
# Snapshots go to $work/snaps/NAME and are compared with expected/NAME/.
mkdir -p "$work/home" "$work/elsewhere"
run() {
  local name=$1 script=$2 expected=$3
  shift 3
  mkdir -p "$work/snaps/$name"
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" ${XDG:+XDG_DATA_HOME=$XDG} \
    "$root/bin/vorna" "$@" ${script:+--script "$here/$script" --snapshots "$work/snaps/$name"} \
    >"$work/$name.out" 2>"$work/$name.err")
  local code=$?
  [ "$code" = "$expected" ] || { cat "$work/$name.err"; problem "$name: exit status $code, expected $expected"; }
  [ -s "$work/$name.out" ] && { head "$work/$name.out"; problem "$name: wrote to standard output"; }
  [ -n "$script" ] || return 0
  [ "$update" = 1 ] && [ "$mode" = tree ] && [ -n "$(ls "$work/snaps/$name")" ] && { mkdir -p "$here/expected/$name"; cp "$work/snaps/$name"/* "$here/expected/$name/"; }
  for snapshot in "$here/expected/$name"/*; do
    [ -e "$snapshot" ] || continue
    cmp -s "$snapshot" "$work/snaps/$name/$(basename "$snapshot")" || {
      diff -u "$snapshot" "$work/snaps/$name/$(basename "$snapshot")" | head -20
      problem "$name: snapshot $(basename "$snapshot") differs"
    }
  done
}
data=$root/share/vorna
user=$work/home/.local/share/vorna

run first-start first-start.script 0
[ -z "$(ls -A "$work/elsewhere")" ] || problem "the first start left files where it was started"
# The delivered catalogue's files; the deep one's stay in the installed data until chosen.
(cd "$data" && find . -path ./deep -prune -o -type f ! -name settings.cfg -print) | while read -r file; do
  cmp -s "$data/$file" "$user/$file" || echo "$file"
done >"$work/not-copied"
[ -s "$work/not-copied" ] && problem "not copied to the per-user directory: $(tr '\n' ' ' <"$work/not-copied")"
cmp -s "$data/settings.cfg" "$user/settings.cfg" && problem "the settings screen did not change settings.cfg"
[ -f "$user/lista.txt" ] || problem "the catalogue was not saved to lista.txt"
# The list read as the README and the manual page tell: UTF-8 text without CR, the delta
# shown, the table's 79 characters on every line.
iconv -f CP852 -t UTF-8 "$user/lista.txt" | sed 's/\r$//; s/\x7f/Δ/' >"$work/lista.utf8" ||
  problem "iconv cannot read lista.txt"
[ "$(head -1 "$work/lista.utf8")" = "| Gw-r  |nazwa|   HD   |   RA   |   DEC   |mag1|mag2|Δmag| sep  | PA |aper|atr|" ] ||
  problem "the list's heading reads as: $(head -1 "$work/lista.utf8")"
grep -q $'\r' "$work/lista.utf8" && problem "the list read so keeps CRs"
LC_ALL=C.UTF-8 grep -qvx '.\{79\}' "$work/lista.utf8" && problem "the list read so has lines that are not 79 characters"
cp "$user/settings.cfg" "$work/settings.kept"
cp "$user/lista.txt" "$work/lista.kept" 2>/dev/null

# An update changes the installed catalogue.
mkdir -p "$work/update"
"$fixture_tool" "$here/updated-catalogue" "$work/update" >/dev/null || exit 1
cp "$work/update/doubles.dat" "$data/doubles.dat"
run second-start second-start.script 0
cmp -s "$data/doubles.dat" "$user/doubles.dat" || problem "the changed catalogue was not refreshed"
cmp -s "$work/settings.kept" "$user/settings.cfg" || problem "the second start changed settings.cfg"
cmp -s "$work/lista.kept" "$user/lista.txt" || problem "the second start changed lista.txt"

# Other working directories.
XDG=$work/xdg run xdg-start quit.script 0
[ -f "$work/xdg/vorna/doubles.dat" ] && [ -f "$work/xdg/vorna/settings.cfg" ] || problem "XDG_DATA_HOME was not used"
run data-start quit.script 0 --data ../chosen
[ -f "$work/chosen/new/50.dat" ] || problem "--data was not used"
run deep-start quit.script 0 --catalogue deep --data ../deep
for file in doubles.dat new/07.dat new/doubles.dat new/orbits.dat; do
  cmp -s "$data/deep/$file" "$work/deep/$file" || problem "--catalogue deep did not bring the deep $file"
done

# A script that runs out: the driver's status and message, under the name the user ran.
run ends-early ends-early.script 250 --data ../early
[ "$(cat "$work/ends-early.err")" = "vorna: the script ended while the program waits for input" ] ||
  { cat "$work/ends-early.err"; problem "the script's end was not told as vorna's"; }

# The night's plan for programs, from the working directory the launcher fills.
(cd "$work/elsewhere" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$root/bin/vorna" plan --data ../planned \
  --date 2027-01-03 --lat 52.23 --lon 21.01 --zone Europe/Warsaw --format json >"$work/plan.json" 2>"$work/plan.err") ||
  { cat "$work/plan.err"; problem "vorna plan failed"; }
grep -q '"dark_start": "2027-01-03T17:0[0-9]+01:00"' "$work/plan.json" && grep -q '"best_altitude": ' "$work/plan.json" ||
  { head -30 "$work/plan.json"; problem "vorna plan --format json did not plan the night"; }
grep -q '"verdict": "easy"' "$work/plan.json" && grep -q '"required_separation": ' "$work/plan.json" ||
  { head -30 "$work/plan.json"; problem "vorna plan --format json gave no verdicts"; }
# The verdicts' telescope: the aperture of settings.cfg and the sky of vorna.conf, or the options'.
mkdir -p "$work/planconf/vorna"
printf 'obstruction=0.30\nseeing=IV\n' >"$work/planconf/vorna/vorna.conf"
for options in "" "--aperture 250 --obstruction 0 --seeing I"; do
  # shellcheck disable=SC2086
  (cd "$work/elsewhere" && XDG_CONFIG_HOME="$work/planconf" HOME="$work/home" "$root/bin/vorna" plan --data ../planned \
    --date 2027-01-03 --zone Europe/Warsaw --format json $options >"$work/plan-telescope.json" 2>"$work/plan.err") ||
    { cat "$work/plan.err"; problem "vorna plan $options failed"; }
  telescope=$(tr -d ' \n' <"$work/plan-telescope.json" | grep -o '"telescope":{[^}]*}')
  if [ -z "$options" ]; then expected='"telescope":{"aperture":100,"obstruction":0.30,"seeing":3.0}'
  else expected='"telescope":{"aperture":250,"obstruction":0.00,"seeing":0.5}'; fi
  [ "$telescope" = "$expected" ] || problem "vorna plan $options judged at $telescope, not $expected"
done
(cd "$work/elsewhere" && HOME="$work/home" "$root/bin/vorna" plan --data ../planned --twilight dusk 2>"$work/plan-usage.err")
[ $? = 2 ] && grep -q -- "--twilight" "$work/plan-usage.err" || problem "vorna plan did not refuse --twilight dusk with status 2"

# The window module is loaded from the installed tree (not from the build tree or the
# prefix the program was built for, which need not hold one): only the module itself
# says that there is no display.
if [ "$window" = 1 ]; then
  DISPLAY='' WAYLAND_DISPLAY='' run no-window "" 1 --window --data ../windowless
  [ "$(cat "$work/no-window.err")" = "vorna: nie można otworzyć okna (brak ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)" ] ||
    { cat "$work/no-window.err"; problem "the installed program did not load its window module"; }
fi

# Refusals, in the program's own language and, from the installed catalogue beside the
# program, in English.
run unknown-option "" 2 --bogus
grep -q "nieznana opcja --bogus" "$work/unknown-option.err" || problem "no message for an unknown option"
LANG=en_US.UTF-8 run unknown-option-english "" 2 --bogus
grep -q "unknown option --bogus" "$work/unknown-option-english.err" ||
  { cat "$work/unknown-option-english.err"; problem "no English message for an unknown option"; }
rm "$data/new/lines.dat"
run missing-data "" 2 --data "$work/fresh"
grep -q "brak pliku danych new/lines.dat w $work/fresh ani w zainstalowanych danych w $data" "$work/missing-data.err" ||
  { cat "$work/missing-data.err"; problem "the missing data file was not named"; }
# No installed data at all: the message names the place beside the program, where they
# were looked for first, not the prefix the program was built for.
mv "$data" "$data.away"
run no-data "" 2 --data "$work/fresh-2"
grep -q "w zainstalowanych danych w $data (nie znaleziono)" "$work/no-data.err" ||
  { cat "$work/no-data.err"; problem "the place of the installed data was not named"; }
mv "$data.away" "$data"

[ "$fail" = 0 ] && echo "the installed program works ($mode)"
exit $fail
