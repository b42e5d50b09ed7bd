"""Lays a course map from left to right, one obstacle at a time.

The limits below come from the runner's physics: a ground jump rises 153 points
in 17 frames (jump speed 18, gravity 1 per frame) and lands 34 frames later;
the slowest runner moves 11 points a frame and its box is 70 x 95 (110 x 60
sliding). Every obstacle keeps a clear run-up so that no jump needs a
frame-perfect press."""
import random

from .tiles import paint_block
from .tmx import TILE, TileMap

BASE = 4 * TILE            # ground surface of a map's ends
MIN_GROUND, MAX_GROUND = BASE - TILE, BASE + 3 * TILE  # any return to BASE is one jump up
RUN_UP = 6 * TILE          # flat ground around a tutorial obstacle (the families set their own)
SLIDE_CLEARANCE = 72       # tunnel ceiling above the ground: over a slide (60), under a run (95)

# course object kinds written into the maps
GOLD, SILVER, SPRING, STAB, SWEET1, SWEET2 = 11, 12, 15, 17, 18, 28
SWEETS = [18, 27, 28, 29, 30, 31, 32, 33, 34, 35]
TEAM_PICKUP, RANDOM_PROP = 36, 37
FLY_MONSTER, GROUND_MONSTER, GHOST_SPAWNER = 101, 102, 104
BLOCKS = [109, 110, 111, 112]
BONUS_GATE = 202
PLATFORM, BRIDGE = 0, 1

COIN_SIZE = 44
BLOCK_SIZE = 64


class CourseBuilder:
    def __init__(self, seed, tileset_source):
        self.rng = random.Random(seed)
        self.map = TileMap(0, tileset_source)
        self.x = 0.0
        self.ground = BASE
        self.solids = []  # (x, bottom, width, top) painted at the end

    # --- ground ------------------------------------------------------------------
    def _ground(self, width):
        if self.solids and self.solids[-1][3] == self.ground and self.solids[-1][1] == 0 and \
                self.solids[-1][0] + self.solids[-1][2] == self.x:
            x, bottom, w, top = self.solids.pop()
            self.solids.append((x, bottom, w + width, top))
        else:
            self.solids.append((self.x, 0, width, self.ground))
        self.x += width

    def flat(self, tiles, coins=True):
        start = self.x
        self._ground(tiles * TILE)
        if coins:
            self.coin_line(start + TILE, self.x - TILE, self.ground + 12)

    def step(self, rise):
        """Changes the ground height by `rise` points (at most 96 up)."""
        self.ground = max(MIN_GROUND, min(MAX_GROUND, self.ground + rise))
        self.flat(4, coins=False)

    def gap(self, width, bridge=False):
        if bridge:
            self.map.add_object(BRIDGE, self.x, 0, width, self.ground)
        self.coin_arc(self.x - 2 * TILE, self.x + width + 2 * TILE, self.ground + 40)
        self.x += width

    # --- obstacles ---------------------------------------------------------------
    def blocks(self, count=1, stacked=False):
        for i in range(count):
            kind = self.rng.choice(BLOCKS)
            self.map.add_object(kind, self.x + i * BLOCK_SIZE, self.ground, BLOCK_SIZE, BLOCK_SIZE)
            if stacked and i == count - 1:
                self.map.add_object(self.rng.choice(BLOCKS), self.x + i * BLOCK_SIZE, self.ground + BLOCK_SIZE,
                                    BLOCK_SIZE, BLOCK_SIZE)
        self._ground(max(count * BLOCK_SIZE, 2 * TILE))

    def tunnel(self, tiles):
        """A ledge the runner must slide under."""
        start = self.x
        bottom = self.ground + SLIDE_CLEARANCE
        self._ground(tiles * TILE)
        self.map.add_object(PLATFORM, start, bottom, tiles * TILE, TILE)
        self.solids.append((start, bottom, tiles * TILE, bottom + TILE))
        self.coin_line(start + TILE, self.x - TILE, self.ground + 8)

    def ledges(self, count, width_tiles, rise):
        """Floating ledges over a pit, each reachable from the one before."""
        pit_start = self.x
        height = self.ground
        for i in range(count):
            self.x += 3 * TILE
            height = min(MAX_GROUND, height + (rise if i % 2 == 0 else -rise // 2))
            self.map.add_object(PLATFORM, self.x, height - TILE, width_tiles * TILE, TILE)
            self.solids.append((self.x, height - TILE, width_tiles * TILE, height))
            self.coin_line(self.x + 8, self.x + width_tiles * TILE - 8, height + 12)
            self.x += width_tiles * TILE
        self.x += 3 * TILE
        self.map.add_object(BRIDGE, pit_start, 0, self.x - pit_start, self.ground)

    def hazard(self, kind):
        if kind == STAB:
            self.monster(STAB, self.x + TILE, self.ground, 96, 48)
        elif kind == GROUND_MONSTER:
            self.monster(GROUND_MONSTER, self.x + TILE, self.ground, 96, 96)
        elif kind == FLY_MONSTER:
            self.monster(FLY_MONSTER, self.x + TILE, self.ground + 120, 96, 96)
        elif kind == SPRING:
            self.monster(SPRING, self.x + TILE, self.ground, 64, 64)
            self.coin_line(self.x + 4 * TILE, self.x + 12 * TILE, self.ground + 200)
        elif kind == GHOST_SPAWNER:
            self.monster(GHOST_SPAWNER, self.x + 2 * TILE, self.ground + 8, 0, 0)
        self._ground(5 * TILE if kind != SPRING else 14 * TILE)

    # --- pick-ups ------------------------------------------------------------------
    def monster(self, kind, x, y, w, h, **props):
        self.map.add_monster(kind, x, y, w, h, **props)

    def coin_line(self, x0, x1, y):
        kind = GOLD if self.rng.random() < 0.6 else SILVER
        x = x0
        while x + COIN_SIZE <= x1:
            self.monster(kind, x, y, COIN_SIZE, COIN_SIZE)
            x += 48

    def coin_arc(self, x0, x1, y):
        n = max(3, int((x1 - x0) // 48))
        for i in range(n):
            t = i / (n - 1)
            self.monster(GOLD, x0 + t * (x1 - x0 - COIN_SIZE), y + 4 * 110 * t * (1 - t), COIN_SIZE, COIN_SIZE)

    def sweets(self, count):
        x = self.x
        for i in range(count):
            self.monster(self.rng.choice(SWEETS), x + i * 56, self.ground + 16, 48, 48)
        self._ground(max(count * 56 + TILE, 4 * TILE))

    def prop(self):
        self.monster(RANDOM_PROP, self.x + TILE, self.ground + 110, 80, 80)
        self._ground(4 * TILE)

    def team_pickup(self):
        self.monster(TEAM_PICKUP, self.x + TILE, self.ground + 100, 56, 56)
        self._ground(4 * TILE)

    def bonus_gate(self, count):
        self.monster(BONUS_GATE, self.x, self.ground, 8, 600, count=count)

    # --- finishing -------------------------------------------------------------------
    def finish(self):
        """Ends on the base height and paints the tiles."""
        if self.ground != BASE:
            self.step(BASE - self.ground)
        self.flat(4, coins=False)
        columns = int(-(-self.x // TILE))
        self.map.columns = columns
        self.map.tiles = [[0] * columns for _ in range(self.map.rows)]
        for x, bottom, width, top in self.solids:
            if bottom == 0:
                self.map.add_object(PLATFORM, x, 0, width, top)
            paint_block(self.map, x, bottom, width, top)
        return self.map
