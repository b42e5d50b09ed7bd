"""Writes maps in the Tiled map editor's TMX format (orthogonal, CSV tile data,
one external tileset). Coordinates given to this module are the game's: points,
y up from the map's bottom edge; the writer turns them into Tiled's y-down."""

TILE = 32
MAP_ROWS = 20  # 640 points: the design screen's height


class TileMap:
    def __init__(self, columns, tileset_source):
        self.columns = columns
        self.rows = MAP_ROWS
        self.tileset_source = tileset_source
        self.tiles = [[0] * columns for _ in range(MAP_ROWS)]
        self.objects = []  # (type, x, y, w, h, props)
        self.monsters = []

    @property
    def height(self):
        return self.rows * TILE

    @property
    def width(self):
        return self.columns * TILE

    def set_tile(self, col, row_from_bottom, gid):
        if 0 <= col < self.columns and 0 <= row_from_bottom < self.rows:
            self.tiles[self.rows - 1 - row_from_bottom][col] = gid

    def add_object(self, kind, x, y, w, h, **props):
        self.objects.append((kind, x, y, w, h, props))

    def add_monster(self, kind, x, y, w, h, **props):
        self.monsters.append((kind, x, y, w, h, props))

    def _group(self, gid, name, items, next_id):
        out = [' <objectgroup id="%d" name="%s">' % (gid, name)]
        for kind, x, y, w, h, props in items:
            tiled_y = self.height - y - h
            head = '  <object id="%d" type="%d" x="%g" y="%g" width="%g" height="%g"' % (
                next_id, kind, x, tiled_y, w, h)
            if props:
                out.append(head + ">")
                out.append("   <properties>")
                for key in sorted(props):
                    out.append('    <property name="%s" type="int" value="%d"/>' % (key, props[key]))
                out.append("   </properties>")
                out.append("  </object>")
            else:
                out.append(head + "/>")
            next_id += 1
        out.append(" </objectgroup>")
        return out, next_id

    def to_xml(self):
        count = len(self.objects) + len(self.monsters)
        lines = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="4" nextobjectid="%d">'
            % (self.columns, self.rows, TILE, TILE, count + 1),
            ' <tileset firstgid="1" source="%s"/>' % self.tileset_source,
            ' <layer id="1" name="platform" width="%d" height="%d">' % (self.columns, self.rows),
            '  <data encoding="csv">',
        ]
        rows = [",".join(str(g) for g in row) for row in self.tiles]
        lines.append(",\n".join(rows))
        lines.append("</data>")
        lines.append(" </layer>")
        group, next_id = self._group(2, "objects", self.objects, 1)
        lines += group
        group, _ = self._group(3, "monster", self.monsters, next_id)
        lines += group
        lines.append("</map>")
        return "\n".join(lines) + "\n"


def tileset_xml(name, image, columns):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<tileset version="1.10" tiledversion="1.10.2" name="%s" tilewidth="%d" tileheight="%d" '
            'tilecount="%d" columns="%d">\n'
            ' <image source="%s" width="%d" height="%d"/>\n'
            '</tileset>\n' % (name, TILE, TILE, columns, columns, image, columns * TILE, TILE))
