#!/usr/bin/env python3
"""Writes the sample maps (*.tmx) from the grids below. The TMX files are committed and may be
edited by hand; run this again only to regenerate them from the grids.

Legend of the "obj" grids: '#' wall, 'C' counter, 'B' bed, 'S' shelf, 'P' plant, 'R' rock,
'D' door, 'X' void crystal, '.' nothing. Row 0 is the top row.
"""
import os

OBJ = {'C': 11, 'B': 12, 'S': 13, 'P': 14, 'R': 15, 'D': 16, 'X': 17, '.': 0}
HOUSE_WALL, CAVE_WALL = 9, 10
GRASS, WOOD, STONE, VOID = 1, 2, 3, 4
FUTON, DOOR_MAT, STAIRS_DOWN, STAIRS_UP, ROAD = 5, 6, 7, 8, 20
ARCH = 18

MAPS = {
    'opening': dict(wall=HOUSE_WALL, floor=WOOD,
                    cg={(5, 5): FUTON, (5, 8): DOOR_MAT}, fg={},
                    obj="""
##########
#.....S..#
#.B......#
#........#
#........#
#........#
#........#
#P.......#
#........#
#####D####"""),
    'town': dict(wall=HOUSE_WALL, floor=GRASS,
                 cg={**{(x, 5): ROAD for x in range(1, 20)}, (4, 8): DOOR_MAT},
                 fg={(9, 5): ARCH},
                 obj="""
####################
#...#....##...#....#
#...#....##...#....#
#CCC#CCCC##CCC#....#
#........#.........#
#...................
#........#.........#
#........#.........#
#........#.........#
####D###############"""),
    'cave1': dict(wall=CAVE_WALL, floor=STONE,
                  cg={(5, 1): STAIRS_DOWN}, fg={(5, 9): ARCH},
                  obj="""
##########
#........#
#........#
#........#
#......R.#
#..R.....#
#........#
#.....R..#
#........#
#####.####
#........#
#........#
#........#
#...R....#
#......R.#
#.R......#
#........#
#...R....#
#........#
#####.####"""),
    'cave2': dict(wall=CAVE_WALL, floor=STONE,
                  cg={(5, 8): STAIRS_UP}, fg={},
                  obj="""
##########
#........#
#........#
#........#
#.R....R.#
#........#
#........#
#........#
#........#
##########"""),
    'void': dict(wall=CAVE_WALL, floor=VOID, cg={}, fg={},
                 obj="""
##########
#........#
#..X..X..#
#........#
#........#
#........#
#........#
#........#
#........#
##########"""),
}


def csv(rows):
    return ',\n'.join(','.join(str(v) for v in row) for row in rows)


def write(name, spec):
    grid = spec['obj'].strip('\n').split('\n')
    h, w = len(grid), len(grid[0])
    assert all(len(r) == w for r in grid), name
    layers = {
        'bg': [[spec['floor']] * w for _ in range(h)],
        'cg': [[spec['cg'].get((x, y), 0) for x in range(w)] for y in range(h)],
        'obj': [[spec['wall'] if c == '#' else OBJ[c] for c in row] for row in grid],
        'fg': [[spec['fg'].get((x, y), 0) for x in range(w)] for y in range(h)],
    }
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<map version="1.10" orientation="orthogonal" renderorder="right-down" width="{w}" '
           f'height="{h}" tilewidth="32" tileheight="32" infinite="0" nextlayerid="5" nextobjectid="1">',
           ' <tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32" tilecount="64" columns="8">',
           '  <image source="tiles.png" width="256" height="256"/>',
           ' </tileset>']
    for i, layer in enumerate(('bg', 'cg', 'obj', 'fg')):
        out += [f' <layer id="{i + 1}" name="{layer}" width="{w}" height="{h}">',
                '  <data encoding="csv">', csv(layers[layer]), '</data>', ' </layer>']
    out.append('</map>')
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + '.tmx')
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    for name, spec in MAPS.items():
        write(name, spec)
