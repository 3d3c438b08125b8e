#!/usr/bin/env bash
# Checks the spelling of the texts of language files (".cod": number, TAB, text; Windows-1252)
# and of the texts the code holds (any other file: "file:line", TAB, text; UTF-8) with a hunspell
# dictionary per file and a list of the program's own terms beside the files.
#   check_language_spelling.sh WORDS_DIR DICTIONARY FILE [DICTIONARY FILE ...]
# WORDS_DIR holds DICTIONARY.words (one word a line) and common.words. DICTIONARY may name two
# dictionaries, "sv_SE+en_US", for texts of either language: a word is misspelled when neither
# knows it, and the words of both lists and of code.words count. DICTIONARY "en_US-sv_SE" checks
# that the texts are in the first language only: a word fails when the first dictionary (and the
# lists) does not know it and the second one does (a Swedish word in an English text); words
# neither knows (names, abbreviations) pass. Every misspelled word is listed with the numbers (or
# places) of the texts that hold it; the check fails when there is any.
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
# hunspell DICTIONARY [OPTIONS...]: the words of standard input that the dictionary does not know.
# A dictionary hunspell cannot find is told by its own message at the run that asks for it, which
# costs no run of its own (hunspell -D loads a dictionary too: a fifth of a check's time).
unknown_to() {
  local d=$1
  shift
  if ! hunspell -i utf-8 -d "$d" "$@" -l 2>"$work/spell_errors"; then
    if grep -q "Can't open affix or dictionary files" "$work/spell_errors"; then
      echo "the hunspell dictionary ${d} is not installed (scripts/install-deps installs it)" >&2
      exit 2
    fi
    cat "$work/spell_errors" >&2
    exit 1
  fi
}
while [ $# -ge 2 ]; do
  dictionary=$1
  file=$2
  shift 2
  other=
  case "$dictionary" in *-*) other=${dictionary#*-}; dictionary=${dictionary%%-*} ;; esac
  IFS=+ read -r -a dictionaries <<<"$dictionary"
  cp "$words_dir/common.words" "$work/words"
  for d in "${dictionaries[@]}"; do
    # A dictionary without a list of terms here may be one hunspell has not either: say which.
    [ -f "$words_dir/${d}.words" ] || unknown_to "$d" </dev/null >/dev/null
    cat "$words_dir/${d}.words" >> "$work/words"
  done
  [ ${#dictionaries[@]} -gt 1 ] && cat "$words_dir/code.words" >> "$work/words"
  encoding=UTF-8
  case "$file" in *.cod) encoding=CP1252 ;; esac
  # The texts without their markers: line breaks and references "#(..)#", inline references
  # "*<n>*", the currency marker, the accelerator sign "&", names with an underscore (files,
  # controls), dots that begin an extension, and hyphens that end a word ("värme- och").
  iconv -f "$encoding" -t UTF-8 "$file" | tr -d '\r' |
    awk -F'\t' 'NF >= 2 && $1 ~ /^(-?[0-9]+|[^[:space:]]+:[0-9]+)$/ { print $1 "\t" $2 }' > "$work/lines"
  cut -f1 "$work/lines" > "$work/keys"
  cut -f2- "$work/lines" |
    sed -E -e 's/#\([^)]*\)#/ /g' -e 's/\*<[<>]?[0-9]+>\*/ /g' -e 's/##currency##/ /g' -e 's/&//g' \
      -e 's/[^[:space:]]*_[^[:space:]]*/ /g' \
      -e 's/(^|[^[:alnum:]])\./\1 /g' -e 's/-([^[:alnum:]]|$)/ \1/g' > "$work/body"
  paste "$work/keys" "$work/body" > "$work/texts"
  cut -f2- "$work/texts" > "$work/unknown"
  for d in "${dictionaries[@]}"; do
    unknown_to "$d" -p "$work/words" < "$work/unknown" | sort -u > "$work/still"
    mv "$work/still" "$work/unknown"
  done
  if [ -n "$other" ]; then
    # Only the words the other language knows.
    sort -u "$work/unknown" > "$work/own"
    unknown_to "$other" < "$work/own" | sort -u > "$work/neither"
    comm -23 "$work/own" "$work/neither" > "$work/unknown"
  fi
  mv "$work/unknown" "$work/misspelled"
  while IFS= read -r word; do
    [ -n "$word" ] || continue
    # Split at blanks and ASCII signs only: awk's classes know no letter beyond ASCII ("Breäkna").
    numbers=$(awk -F'\t' -v w="$word" '
      { n = split($2, parts, /[[:space:]!"#$%&()*+,\/;<=>?@^`{|}~]+/); for (i = 1; i <= n; i++) if (parts[i] == w) { print $1; next } }' \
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
