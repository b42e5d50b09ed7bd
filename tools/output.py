"""Where the generators write: this tree's Resources/, or the folder given with --out
(the continuous integration regenerates into a temporary one to compare)."""
import argparse
import os

_DEFAULT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources"))


def resources_root():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=_DEFAULT, help="the Resources folder to write into (default: %(default)s)")
    return parser.parse_args().out
