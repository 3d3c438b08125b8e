#!/usr/bin/env bash
# Writes the texts the program's code holds, one a line as "file:line TAB text", for the spelling
# check: every string literal of the C++ files given, and the window titles of the C++ files
# under the folders given; without the literals that are names (one word with an underscore, a
# capital inside it or a digit, or a menu item's name: controls, keys, files), format patterns and
# texts without a word of three letters. With --english, only the English captions of the
# caption table in FILE ({"item", "Swedish", "English"} lines).
#   code_texts.sh FILE|FOLDER [FILE|FOLDER ...] > texts.txt
#   code_texts.sh --english FILE > texts.txt
set -euo pipefail
if [ "${1:-}" = "--english" ]; then
  perl -ne 'print "$ARGV:$.\t$1\n" if /^\s*\{"\w+", "(?:[^"\\]|\\.)*", "((?:[^"\\]|\\.)*)"\},/' "$2"
  exit 0
fi
# One grep, one perl and one awk for all the files of a place, in the order of their names (a
# process each per file cost the check a second).
for place in "$@"; do
  # In a folder, only the lines that set a window's title.
  only='.'
  [ -d "$place" ] && only='setWindowTitle\('
  find "$place" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    { xargs -0 -r grep -l -Z -P "$only" || test $? -eq 1 -o $? -eq 123; } |
    # A quoted text in a comment is not shown. Each file's lines are counted from its first; grep
    # finding none of a batch's files is no failure.
    ONLY="$only" xargs -0 -r perl -ne '
      next if /^\s*(\/\/|#include)/;
      s#\s//\s.*$##;
      next unless /$ENV{ONLY}/;
      while (/"((?:[^"\\]|\\.)*)"/g) { print "$ARGV:$.\t$1\n" }
    } continue { close ARGV if eof;' |
    awk -F'\t' '
      { text = $2
        gsub(/\\[nrt]/, " ", text)
        if (text !~ /[[:alpha:]][[:alpha:]][[:alpha:]]/) next
        if (text !~ /[[:space:]]/ && (text ~ /_/ || text ~ /[[:lower:]][[:upper:]]/ || text ~ /[0-9]/ || text ~ /^[Mm][Nn][Uu]/)) next
        print $1 "\t" text }'
done
