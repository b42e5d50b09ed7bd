"""Course map generation: the chunk layouts and their TMX files."""
