#!/usr/bin/env bash
# The leisure pictures kept in the tree are, byte for byte, what make_pictures.sh draws today, and
# the script draws no picture that is not kept.
set -euo pipefail
kept="$(cd "$(dirname "$0")/../../resources/pictures/leisure" && pwd)"
command -v convert >/dev/null || { echo "ImageMagick's convert is missing"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$kept/make_pictures.sh" "$out"
diff <(cd "$kept" && ls | grep -vx make_pictures.sh) <(ls "$out")
for f in "$out"/*; do
  cmp "$kept/$(basename "$f")" "$f"
done
