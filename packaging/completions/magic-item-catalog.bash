# bash completion for magic-item-catalog: its commands, and the menu letters
# with an item where a letter is due. The letters are those that the catalog's
# own help names as the default of find, so that they follow the program.

# The letters with an item, as the catalog given as $1 names them.
_magic_item_catalog_letters() {
  local help
  help=$("$1" --help 2>/dev/null) || return
  [[ $help =~ \(default:\ ([[:alpha:]]+)\) ]] && printf '%s' "${BASH_REMATCH[1]}"
}

_magic_item_catalog() {
  local current=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W 'list find odds rolls document --help --version' -- "$current")
    return
  fi
  # A letter is due after list, odds and rolls (and after rolls --json, which
  # rolls also offers); find's LETTERS, after its text, is one word of
  # letters, to which any letter not yet in it is added.
  local command=${COMP_WORDS[1]}
  case "$command $COMP_CWORD" in
    "list 2" | "odds 2" | "find 3") ;;
    "rolls 2") [[ --json == "$current"* ]] && COMPREPLY+=(--json) ;;
    "rolls 3") [[ ${COMP_WORDS[2]} == --json ]] || return ;;
    *) return ;;
  esac
  local letters letter i
  letters=$(_magic_item_catalog_letters "$1")
  for ((i = 0; i < ${#letters}; i++)); do
    letter=${letters:i:1}
    if [[ $command == find ]]; then
      [[ $current == *"$letter"* ]] || COMPREPLY+=("$current$letter")
    elif [[ $letter == "$current"* ]]; then
      COMPREPLY+=("$letter")
    fi
  done
  [[ $command == find ]] && compopt -o nospace 2>/dev/null
  return 0
}

complete -F _magic_item_catalog magic-item-catalog
