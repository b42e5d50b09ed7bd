#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Options go to the game,
# for example: ./play.sh --headless --frames 600 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target animalrun -j"$(nproc)"
exec build/host/animalrun --resources "$PWD/Resources" "$@"
