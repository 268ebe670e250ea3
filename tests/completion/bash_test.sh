#!/usr/bin/env bash
# The bash completions of both programs, sourced as bash-completion sources
# them and asked, word by word, what they offer for a command line.
#   bash_test.sh COMPLETIONS_FOLDER CATALOG
set -u
folder=$1
catalog=$2
source "$folder/magic-item-catalog.bash"
source "$folder/magic-item.bash"

# The function that the file registers for magic-item-catalog.
registered=$(complete -p magic-item-catalog) || { echo "no completion registered for magic-item-catalog"; exit 1; }
[[ $registered =~ -F\ ([^ ]+) ]] || { echo "not a completion function: $registered"; exit 1; }
function=${BASH_REMATCH[1]}

# What the completion offers for the last of the words after the program.
offered() {
  COMP_WORDS=("$catalog" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function" "$catalog" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s' "${COMPREPLY[*]}"
}

letters='a b c d e f g h i j k l m n o p r s t'
failures=0
check() {
  local expected=$1
  shift
  local got
  got=$(offered "$@")
  if [[ $got != "$expected" ]]; then
    printf 'for [%s]: offered [%s], expected [%s]\n' "$*" "$got" "$expected"
    failures=$((failures + 1))
  fi
}

check 'list find odds rolls document --help --version' ''
check 'find' 'f'
check '--help --version' '--'
check "$letters" list ''
check "$letters" odds ''
check "--json $letters" rolls ''
check '--json' rolls --
check "$letters" rolls --json ''
check 's' rolls --json s
check '' rolls --json s ''
check 's' odds s
check '' odds q
check '' list a ''
check '' rolls s ''
check '' find ''
check 'a b c d e f g h i j k l m n o p r s t' find holy ''
check 'sta stb stc std ste stf stg sth sti stj stk stl stm stn sto stp str' find holy st
check '' document ''
check '' --version ''

# The program's: its two options.
program=$(complete -p magic-item) || { echo "no completion registered for magic-item"; exit 1; }
[[ $program == *"-W '--help --version'"* ]] || { echo "magic-item completes with: $program"; failures=$((failures + 1)); }
((failures == 0))
