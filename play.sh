#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Any options go to the game
# (for example: ./play.sh --headless --frames 600 --screenshot shot.png).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANIMALRUN_TESTS=OFF -DANIMALRUN_BENCH=OFF >/dev/null
cmake --build build --target animalrun -j"$(nproc)"
exec build/host/animalrun --resources "$PWD/Resources" "$@"
