# fish completion for magic-item-catalog: its commands, and the menu letters
# with an item where a letter is due, as the catalog's own help names them as
# the default of find, so that they follow the program.

# The letters with an item, one a line, as the catalog being completed names them.
function __magic_item_catalog_letters
    set -l catalog (commandline -opc)[1]
    string match -rg '\(default: ([[:alpha:]]+)\)' -- ($catalog --help 2>/dev/null) | string split ''
end

# Whether the words before the cursor are the catalog and exactly the ones given.
function __magic_item_catalog_after
    set -l words (commandline -opc)
    test (count $words) -eq (math (count $argv) + 1); or return 1
    test "$words[2..]" = "$argv"
end

complete -c magic-item-catalog -f
complete -c magic-item-catalog -n '__fish_is_nth_token 1' -a 'list find odds rolls document'
complete -c magic-item-catalog -n '__fish_is_nth_token 1' -l help -d 'show the usage and exit'
complete -c magic-item-catalog -n '__fish_is_nth_token 1' -l version -d 'show the version and licence and exit'
complete -c magic-item-catalog -n '__magic_item_catalog_after list; or __magic_item_catalog_after odds; or __magic_item_catalog_after rolls; or __magic_item_catalog_after rolls --json' \
    -a '(__magic_item_catalog_letters)'
complete -c magic-item-catalog -n '__magic_item_catalog_after rolls' -l json -d 'one JSON object per roll'
# find's LETTERS, after its text: one word, to which any letter not yet in it is added.
complete -c magic-item-catalog -n 'set -l words (commandline -opc); test (count $words) -eq 3 -a "$words[2]" = find' \
    -a '(set -l given (commandline -ct); for letter in (__magic_item_catalog_letters); string match -q -- "*$letter*" $given; or echo $given$letter; end)'
