#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a man page from its template and the program's own --help:
#   make-man.sh TEMPLATE PROGRAM OUT
# In the template, a line "{{SYNOPSIS [COMMAND]}}" becomes the usage line of
# "PROGRAM [COMMAND] --help", and "{{HELP [COMMAND]}}" the rest of that text, its
# options and commands as tagged paragraphs. Everything else is copied as it is.
set -euo pipefail
template=$1
program=$2
out=$3

# Reads help text on stdin; MODE=synopsis prints its usage line, MODE=body the rest.
to_roff() {
    awk -v mode="$1" '
        function esc(s) {
            gsub(/\\/, "\\e", s)
            gsub(/-/, "\\-", s)
            if (s ~ /^[.\047]/)
                s = "\\&" s
            return s
        }
        NR == 1 && /^usage: / {
            if (mode == "synopsis") {
                n = split(substr($0, 8), word, " ")
                line = ".B " esc(word[1])
                for (i = 2; i <= n && word[i] !~ /^[A-Z[]/; ++i)
                    line = line " " esc(word[i])
                args = ""
                for (; i <= n; ++i)
                    args = args (args == "" ? "" : " ") esc(word[i])
                print line
                if (args != "")
                    print "\\fI" args "\\fR"
            }
            next
        }
        mode != "body" { next }
        /^$/ { if (printed) gap = 1; next }
        # Text at the margin after a tagged paragraph starts a paragraph of its own.
        /^[^ ]/ && tagged { gap = 1; tagged = 0 }
        {
            if (gap) { print ".PP"; gap = 0 }
            printed = 1
        }
        # "  TERM  text": an option or a command with what it does.
        /^  [^ ]/ {
            line = substr($0, 3)
            at = match(line, /  +/)
            tagged = 1
            print ".TP"
            if (at == 0) { print ".B " esc(line); next }
            print ".B " esc(substr(line, 1, at - 1))
            text = substr(line, at + RLENGTH)
            print esc(text)
            next
        }
        { sub(/^ +/, ""); print esc($0) }
    '
}

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line =~ ^\{\{(SYNOPSIS|HELP)(\ ([a-z]+))?\}\}$ ]]; then
        mode=body
        [ "${BASH_REMATCH[1]}" = SYNOPSIS ] && mode=synopsis
        # shellcheck disable=SC2086 # the command is one word or none
        "$program" ${BASH_REMATCH[3]} --help | to_roff "$mode"
    else
        printf '%s\n' "$line"
    fi
done <"$template" >"$tmp"
mv "$tmp" "$out"
