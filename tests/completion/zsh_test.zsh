#!/usr/bin/env zsh
# The zsh completions of both programs, loaded as completion functions and
# asked, word by word, what they offer for a command line; compadd is stood in
# for by a function that keeps what it is given.
#   zsh_test.zsh COMPLETIONS_FOLDER CATALOG
emulate -L zsh
folder=$1
catalog=$2
functions[_magic-item-catalog]=$(<$folder/_magic-item-catalog)
functions[_magic-item]=$(<$folder/_magic-item)

typeset -a offered
compadd() {
  while [[ $1 == -* && $1 != -- ]]; do
    [[ $1 == -S ]] && shift
    shift
  done
  [[ $1 == -- ]] && shift
  offered+=("$@")
}

failures=0
# check EXPECTED FUNCTION WORD...: the words after the program, the last the one
# being completed; only what begins with it counts, as zsh would show it.
check() {
  local expected=$1 function=$2
  shift 2
  local -a words
  words=("$catalog" "$@")
  local CURRENT=${#words} PREFIX=${words[-1]}
  offered=()
  $function
  local got=${(j: :)${(M)offered:#${PREFIX}*}}
  if [[ $got != $expected ]]; then
    print -r -- "for [$*]: offered [$got], expected [$expected]"
    (( failures++ ))
  fi
}

letters='a b c d e f g h i j k l m n o p r s t'
check 'list find odds rolls document --help --version' _magic-item-catalog ''
check 'find' _magic-item-catalog f
check '--help --version' _magic-item-catalog --
check "$letters" _magic-item-catalog list ''
check "$letters" _magic-item-catalog odds ''
check "--json $letters" _magic-item-catalog rolls ''
check '--json' _magic-item-catalog rolls --
check "$letters" _magic-item-catalog rolls --json ''
check 's' _magic-item-catalog rolls --json s
check '' _magic-item-catalog rolls --json s ''
check '' _magic-item-catalog odds q
check '' _magic-item-catalog list a ''
check '' _magic-item-catalog find ''
check "$letters" _magic-item-catalog find holy ''
check 'sta stb stc std ste stf stg sth sti stj stk stl stm stn sto stp str' _magic-item-catalog find holy st
check '' _magic-item-catalog document ''
check '--help --version' _magic-item ''
check '--version' _magic-item --v
(( failures == 0 ))
