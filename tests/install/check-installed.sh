#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree as a user meets it: check-installed.sh PREFIX
# (PREFIX is /usr of an unpacked package, or a `cmake --install` prefix).
# The files lie where a desktop and man look for them, the menu entry and the
# metainfo validate, and the installed programs run from another folder: the
# tutor to a problem of its bundled disk, the menu entry's command to a printed
# report in the documents folder, quad-disk check on the bundled disk, and the
# installed examples' README's commands.
set -uo pipefail
prefix=$(cd "$1" && pwd) || exit 1
id=org.quadcrusher.QuadCrusher
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# bin/ holds the two programs and nothing else; their data is under share/.
bin=$(cd "$prefix/bin" && ls -A | tr '\n' ' ')
[ "$bin" = "quad-crusher quad-disk " ] || fail "bin/ holds '$bin'"
# A package's man pages and longer documents are compressed.
found() { [ -f "$prefix/$1" ] || [ -f "$prefix/$1.gz" ]; }
for file in share/quad-crusher/FLOW.SET share/quad-crusher/LARGE.SET \
    share/quad-crusher/disk/SIGNED.ADD share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/quad-crusher.6 share/man/man1/quad-disk.1 \
    share/doc/quad-crusher/source-format.md share/doc/quad-crusher/examples/filefile.qd; do
    found "$file" || fail "$file is missing"
done
# Every file the man pages' FILES name is there under the name they give it.
files_named=$(zcat -f "$prefix"/share/man/man*/quad-* |
    sed -n '/^\.SH FILES/,/^\.SH [^F]/s/^\.I \(\/[^ ]*\)$/\1/p')
for path in $files_named; do
    [ -e "$prefix/share/${path#*/share/}" ] || fail "a man page names $path, which is not installed"
done
[ ! -e "$prefix/share/quad-crusher/disk/.built" ] || fail "the build's stamp is installed"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/quad-crusher.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    word="0 0 $((size / 256)) $((size % 256))"
    [ "$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | tr -s ' ')" = " $word $word" ] ||
        fail "icon $icon is not $size x $size"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.txt" ||
    { cat "$work/as.txt"; fail "metainfo"; }
for page in man6/quad-crusher.6 man1/quad-disk.1; do
    warnings=$(zcat -f "$prefix/share/man/$page"* | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

# The tutor, started from an empty folder, finds its fonts and bundled disk.
mkdir "$work/student" && cd "$work/student" || exit 1
"$prefix/bin/quad-crusher" --backend headless --screenshots shots --screen-text text.txt \
    --keys 'Ann<Enter>12/22<Enter>n<Enter><Enter><shot:subjects>1<Enter>1<Enter>2<Enter><Enter><shot:problem>' \
    >out.txt 2>&1
status=$?
[ $status -eq 3 ] || { cat out.txt; fail "the tutor ended with status $status, not 3"; }
grep -q '^64 5 1. Positive/ Negative Numbers$' text.txt || fail "no subjects menu"
problem=$(sed -n '/^# problem$/,/^# final$/p' text.txt)
if ! grep -q '<Esc>: Score' <<<"$problem" || grep -q 'CHECK YOUR DATA DISK' <<<"$problem"; then
    cat text.txt
    fail "no problem from the bundled disk"
fi

# The menu entry's command, headless: a student's printed report goes to the
# documents folder that the user's user-dirs.dirs names.
read -ra command <<<"$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")"
mkdir -p "$work/home/.config" "$work/home/Papers" "$work/menu" && cd "$work/menu" || exit 1
echo 'XDG_DOCUMENTS_DIR="$HOME/Papers"' >"$work/home/.config/user-dirs.dirs"
HOME=$work/home XDG_CONFIG_HOME='' "$prefix/bin/${command[0]}" "${command[@]:1}" --backend headless \
    --keys 'Ann<Enter>12/22<Enter>n<Enter><Enter>1<Enter>1<Enter>3<Enter><Enter><Esc>p<Enter>' \
    >out.txt 2>&1
[ -f "$work/home/Papers/QUAD-CRUSHER reports/report-0001.txt" ] ||
    { cat out.txt; fail "the menu entry's '${command[*]}' left no report in the documents folder"; }
cd "$work/student" || exit 1

"$prefix/bin/quad-disk" check "$prefix/share/quad-crusher/disk" || fail "quad-disk check of the bundled disk"

# The help and a starting source name the source format where this tree holds
# it, whatever prefix the tree was installed under.
for said in "$("$prefix/bin/quad-disk" --help)" \
    "$("$prefix/bin/quad-disk" new "$work/student/f.prb" >/dev/null && cat "$work/student/f.prb.qd")"; do
    named=$(grep -o '/[^ ]*/source-format\.md' <<<"$said" | head -1)
    [ "$named" = "$prefix/share/doc/quad-crusher/source-format.md" ] ||
        fail "quad-disk names the source format as '$named', not under $prefix"
done

# The installed generator makes the installed course for seed 1, and the tutor
# runs on another seed's course, made in the user's cache and not beside it.
"$prefix/bin/quad-disk" generate --seed 1 -o "$work/seed-1" >/dev/null || fail "quad-disk generate"
diff -r "$work/seed-1" "$prefix/share/quad-crusher/disk" >/dev/null ||
    fail "quad-disk generate --seed 1 is not the installed course"
XDG_CACHE_HOME=$work/cache "$prefix/bin/quad-crusher" --backend headless --course-seed 5 \
    --keys 'Ann<Enter>12/22<Enter>n<Enter><Enter>1<Enter>1<Enter>2<Enter><Enter>' >out.txt 2>&1
[ $? -eq 3 ] && [ -f "$work/cache/quad-crusher/course-5/SIGNED.ADD" ] ||
    { cat out.txt; fail "the tutor did not run on the course of seed 5 in the cache"; }
[ "$(find "$prefix" -newer "$work/seed-1" -path '*quad-crusher/disk*' | wc -l)" -eq 0 ] ||
    fail "--course-seed wrote among the installed files"

# The example disk's README as a teacher follows it on the installed system: the
# commands of its first sh block, under this prefix for /usr, from an empty
# folder (the tutor headless, to its first question).
mkdir "$work/teacher" && cd "$work/teacher" || exit 1
ran=0
while IFS= read -r command; do
    command=${command//\/usr\//$prefix/}
    expected=0
    [[ $command == quad-crusher* ]] && { command="$command --backend headless"; expected=3; }
    PATH="$prefix/bin:$PATH" bash -c "$command" >out.txt 2>&1
    status=$?
    [ $status -eq $expected ] || { cat out.txt; fail "examples/README.md: '$command' ended with $status"; }
    ran=$((ran + 1))
done < <(zcat -f "$prefix/share/doc/quad-crusher/examples/README.md"* |
    awk '/^```sh/ {blocks++; inside = blocks == 1; next} /^```/ {inside = 0} inside')
[ $ran -gt 0 ] || fail "examples/README.md gives no commands for an installed system"

[ $failed -eq 0 ] && echo "installed tree in $prefix checked"
exit $failed
