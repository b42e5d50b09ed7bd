#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format (Debian 12's, version 14)
# makes it with the committed .clang-format, and lists those files. Apply the format with
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "$unformatted" >&2
  echo "these files are not formatted: run clang-format -i on them" >&2
  exit 1
fi
echo "every C++ file is formatted"
