#!/usr/bin/env bash
# Regenerates the packaged pictures, fonts and sounds under Resources/ (same bytes every run).
# Needs: python3-pil, fonts-dejavu-core, fonts-wqy-microhei, vorbis-tools.
set -euo pipefail
cd "$(dirname "$0")"
/usr/bin/python3 make_pictures.py
/usr/bin/python3 make_layouts.py
/usr/bin/python3 make_armatures.py
/usr/bin/python3 make_particles.py
/usr/bin/python3 make_courses.py
/usr/bin/python3 make_fonts.py
/usr/bin/python3 make_sounds.py
