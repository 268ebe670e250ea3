#!/usr/bin/env bash
# Builds the Debian packages twice from the same sources and checks that the
# .deb files are the same, byte for byte. The two builds run one after the
# other, in folders of different paths and lengths, under a different umask,
# locale, time zone and number of jobs; where a package differs, diffoscope
# (package diffoscope-minimal) shows how, and the script fails.
#   packaging/check-reproducible.sh [KEEP]
#     KEEP  a folder that receives the first build's packages, .changes and
#           .buildinfo, for lintian
# The sources are the files of this working tree that git knows or does not
# ignore. The builds leave out the tests (DEB_BUILD_OPTIONS=nocheck): they do
# not shape the packages, and the suite runs on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
keep="${1:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

copy_sources() {
  mkdir -p "$1"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null --no-recursion -T - -cf - | tar -xf - -C "$1"
}

# build FOLDER UMASK LOCALE TIMEZONE JOBS
build() {
  local folder=$1
  copy_sources "$folder"
  echo "Building in $folder (umask $2, LC_ALL=$3, TZ=$4, $5 jobs)"
  if ! (cd "$folder" && umask "$2" &&
        env LC_ALL="$3" TZ="$4" DEB_BUILD_OPTIONS="nocheck parallel=$5" dpkg-buildpackage -us -uc -b) \
        >"$folder.log" 2>&1; then
    tail -n 60 "$folder.log"
    echo "dpkg-buildpackage failed in $folder; its whole log is above, cut to its end" >&2
    exit 1
  fi
}

first="$work/one/magic-item"
second="$work/second-build-in-a-longer-path/of/magic-item"
build "$first" 0022 C.UTF-8 UTC0 "$(nproc)"
build "$second" 0002 C KIRI-14 2

status=0
for package in "$(dirname "$first")"/*.deb; do
  name=$(basename "$package")
  other="$(dirname "$second")/$name"
  if cmp -s "$package" "$other"; then
    echo "same bytes: $name ($(sha256sum <"$package" | cut -d' ' -f1))"
  else
    echo "DIFFERENT: $name"
    diffoscope "$package" "$other" || true
    status=1
  fi
done
if [[ -n $keep ]]; then
  mkdir -p "$keep"
  rm -f "$keep"/*.deb "$keep"/*.changes "$keep"/*.buildinfo
  cp "$(dirname "$first")"/*.{deb,changes,buildinfo} "$keep"/
fi
exit "$status"
