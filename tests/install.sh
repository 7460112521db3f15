#!/usr/bin/env bash
# Usage: install.sh BUILD_FOLDER
# An installed game finds all its files, wherever it is moved and whichever folder it is started from.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
cd /
"$scratch/moved/bin/wardkeep" --check-assets
test -s "$scratch/moved/lib/wardkeep/fonts/LeagueSpartan-Bold.otf"
