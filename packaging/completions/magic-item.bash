# bash completion for magic-item: the dialogue takes no arguments but its two
# options.
complete -W '--help --version' magic-item
