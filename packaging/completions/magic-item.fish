# fish completion for magic-item: the dialogue takes no arguments but its two
# options.
complete -c magic-item -f
complete -c magic-item -l help -d 'show the usage and exit'
complete -c magic-item -l version -d 'show the version and licence and exit'
