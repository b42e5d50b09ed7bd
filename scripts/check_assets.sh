#!/usr/bin/env bash
# Regenerates Resources/ into a temporary folder and fails when anything there differs
# from what is committed; the tables under Configs/ are written by hand and not compared.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash tools/make_assets.sh --out "$out"
if ! diff -r --brief --exclude=Configs "$out" Resources; then
  echo "Resources/ is not what tools/make_assets.sh makes: run it and commit the result" >&2
  exit 1
fi
echo "Resources/ is what tools/make_assets.sh makes"
