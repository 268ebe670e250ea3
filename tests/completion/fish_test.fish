# The fish completions of both programs, loaded as fish loads them and asked
# through fish's own completion what they offer for a command line.
#   fish_test.fish COMPLETIONS_FOLDER FOLDER_OF_THE_PROGRAMS
set folder $argv[1]
set -x PATH $argv[2] $PATH
source $folder/magic-item-catalog.fish
source $folder/magic-item.fish

set failures 0
# check EXPECTED LINE: what completing LINE offers, its descriptions left out.
function check -a expected line
    set -l got (complete -C"$line" | string replace -r '\t.*' '' | string join ' ')
    if test "$got" != "$expected"
        printf 'for [%s]: offered [%s], expected [%s]\n' $line "$got" $expected
        set failures (math $failures + 1)
    end
end

set letters 'a b c d e f g h i j k l m n o p r s t'
check 'document find list odds rolls' 'magic-item-catalog '
check '--help --version' 'magic-item-catalog --'
check $letters 'magic-item-catalog list '
check $letters 'magic-item-catalog odds '
check $letters 'magic-item-catalog rolls '
check '--json' 'magic-item-catalog rolls --'
check $letters 'magic-item-catalog rolls --json '
check 's' 'magic-item-catalog rolls --json s'
check '' 'magic-item-catalog rolls --json s '
check '' 'magic-item-catalog odds q'
check '' 'magic-item-catalog list a '
check '' 'magic-item-catalog find '
check $letters 'magic-item-catalog find holy '
check 'sta stb stc std ste stf stg sth sti stj stk stl stm stn sto stp str' 'magic-item-catalog find holy st'
check '' 'magic-item-catalog document '
check '--help --version' 'magic-item --'
check '' 'magic-item '
test $failures -eq 0
