#!/usr/bin/env bash
# Every example of the README and the manual pages, run as it is written and
# compared byte for byte with what it prints, so that no example goes stale.
# An example is a line "$ COMMAND" and the lines after it up to the next
# such line or the block's end: what COMMAND prints, standard output and
# standard error together. The README's examples stand in fenced blocks
# tagged "console"; a manual page's in its .EX blocks that begin with "$ ",
# written in roff and read as man shows them. A command's "./build/" stands
# for the folder of the programs under test.
#   examples_test.sh PROGRAMS_FOLDER FILE...
set -u
programs=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What man shows for a line of roff in a block that is not filled.
unescaped() {
  sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\(lq/“/g' -e 's/\\(rq/”/g' \
      -e 's/\\\[u2026\]/…/g' -e 's/\\&//g' -e 's/\\f[BIPR]//g' -e 's/\\e/\\/g'
}

failures=0
examples=0
# Runs the example held in $command and $expected, found in $where.
run_example() {
  [[ -n $command ]] || return 0
  examples=$((examples + 1))
  local got
  got=$(cd "$work" && PATH="$programs:$PATH" bash -c "$command" </dev/null 2>&1; printf x)
  got=${got%x}
  if [[ $got != "$expected" ]]; then
    failures=$((failures + 1))
    printf '%s: the example\n$ %s\nprinted:\n' "$where" "$command"
    diff <(printf '%s' "$expected") <(printf '%s' "$got") | sed 's/^/  /'
  fi
  command=
}

for file in "$@"; do
  in_block=false
  block_lines=0
  command=
  number=0
  case "$file" in
    *.md) opening='^```console$' closing='^```$' ;;
    *) opening='^\.EX$' closing='^\.EE$' ;;
  esac
  while IFS= read -r line; do
    number=$((number + 1))
    if ! $in_block; then
      [[ $line =~ $opening ]] && in_block=true && block_lines=0
      continue
    fi
    if [[ $line =~ $closing ]]; then
      run_example
      in_block=false
      continue
    fi
    [[ $file == *.md ]] || line=$(printf '%s\n' "$line" | unescaped)
    block_lines=$((block_lines + 1))
    if [[ $line == '$ '* ]]; then
      run_example
      command=${line#'$ '}
      command=${command//.\/build\//}
      expected=
      where="$file:$number"
    elif [[ -n $command ]]; then
      expected+="$line"$'\n'
    elif ((block_lines == 1)); then
      # A block that does not begin with a command shows no example.
      in_block=false
    fi
  done <"$file"
done
echo "$examples examples, $failures failed"
((examples > 0 && failures == 0))
