#!/usr/bin/env bash
# Regenerates the packaged pictures, layouts, animations, particles, course maps, fonts
# and sounds under Resources/ (same bytes every run); --out DIR writes them into DIR instead.
# Needs what scripts/deps.sh --with-tools installs.
set -euo pipefail
tools="$(dirname "$0")"
/usr/bin/python3 "$tools/make_pictures.py" "$@"
/usr/bin/python3 "$tools/make_layouts.py" "$@"
/usr/bin/python3 "$tools/make_armatures.py" "$@"
/usr/bin/python3 "$tools/make_particles.py" "$@"
/usr/bin/python3 "$tools/make_courses.py" "$@"
/usr/bin/python3 "$tools/make_fonts.py" "$@"
/usr/bin/python3 "$tools/make_sounds.py" "$@"
