#!/usr/bin/env bash
# Checks the spelling of the texts of language files (".cod": number, TAB, text; Windows-1252)
# with a hunspell dictionary per file and a list of the program's own terms beside the files.
#   check_language_spelling.sh WORDS_DIR DICTIONARY FILE [DICTIONARY FILE ...]
# WORDS_DIR holds DICTIONARY.words (one word a line) and common.words. Every misspelled word is
# listed with the numbers of the texts that hold it; the check fails when there is any.
set -euo pipefail

if [ $# -lt 3 ] || [ $(( ($# - 1) % 2 )) -ne 0 ]; then
  echo "usage: $0 WORDS_DIR DICTIONARY FILE [DICTIONARY FILE ...]" >&2
  exit 2
fi
words_dir=$1
shift
if ! command -v hunspell >/dev/null 2>&1; then
  echo "hunspell is not installed (scripts/install-deps installs it)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
while [ $# -ge 2 ]; do
  dictionary=$1
  file=$2
  shift 2
  available=$(hunspell -D </dev/null 2>&1 || true)
  if ! grep -q "/${dictionary}\$" <<<"$available"; then
    echo "the hunspell dictionary ${dictionary} is not installed (scripts/install-deps installs it)" >&2
    exit 2
  fi
  cat "$words_dir/common.words" "$words_dir/${dictionary}.words" > "$work/words"
  # The texts without their markers: line breaks and references "#(..)#", inline references
  # "*<n>*", the currency marker, the accelerator sign "&", names with an underscore (files,
  # controls), dots that begin an extension, and hyphens that end a word ("värme- och").
  iconv -f CP1252 -t UTF-8 "$file" | tr -d '\r' |
    awk -F'\t' 'NF >= 2 && $1 ~ /^-?[0-9]+$/ { print $1 "\t" $2 }' |
    sed -E -e 's/#\([^)]*\)#/ /g' -e 's/\*<[<>]?[0-9]+>\*/ /g' -e 's/##currency##/ /g' -e 's/&//g' \
      -e 's/[^[:space:]]*_[^[:space:]]*/ /g' \
      -e 's/(^|[^[:alnum:]])\./\1 /g' -e 's/-([^[:alnum:]]|$)/ \1/g' > "$work/texts"
  cut -f2- "$work/texts" | hunspell -i utf-8 -d "$dictionary" -p "$work/words" -l | sort -u > "$work/misspelled"
  while IFS= read -r word; do
    [ -n "$word" ] || continue
    numbers=$(awk -F'\t' -v w="$word" '
      { n = split($2, parts, /[^[:alnum:]_.:'"'"'’-]+/); for (i = 1; i <= n; i++) if (parts[i] == w) { print $1; next } }' \
      "$work/texts" | paste -sd, -)
    echo "$(basename "$file"): \"$word\" in text ${numbers:-?}"
    failed=1
  done < "$work/misspelled"
done
if [ "$failed" -ne 0 ]; then
  echo "misspelled words found: mend the texts, or add a term of the program to $words_dir"
  exit 1
fi
echo "spelling of the language files: no misspelled word"
