#!/bin/sh
# Draws the site's icons from icon.svg with headless Chromium: 192 and 512
# pixels with rounded corners, and a maskable one of 512 whose background
# fills the square (its die lies within the middle circle that any mask
# keeps). The PNGs are kept in the sources, so that a build only copies them.
#   src/web/site/draw_icons.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=
[ "$(id -u)" -eq 0 ] && sandbox=--no-sandbox
draw() {  # size corner-radius output
  sed "s|<rect width=\"512\" height=\"512\"|<rect width=\"512\" height=\"512\" rx=\"$2\"|" "$here/icon.svg" > "$work/icon.svg"
  printf '<!DOCTYPE html><style>html,body{margin:0;background:transparent}</style><img src="icon.svg" width="%s" height="%s">' \
    "$1" "$1" > "$work/icon.html"
  chromium --headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update \
    --disable-sync $sandbox --user-data-dir="$work/profile" --hide-scrollbars --default-background-color=00000000 \
    --window-size="$1,$1" --screenshot="$here/$3" "file://$work/icon.html" 2>/dev/null
}
draw 192 36 icon-192.png
draw 512 96 icon-512.png
draw 512 0 icon-maskable-512.png
