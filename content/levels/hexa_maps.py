#!/usr/bin/env python3
"""Writes the hexagon family's level records levels/map_1.json .. map_30.json beside this script.

Cells sit on a hex grid of columns (Col) and rows (Row); odd columns stand half a row higher. Each board
is one of a few shapes of 19 to 37 cells with rows within -3..3; from map_8 on some boards lock cells (RV)
that never cut the open cells apart. Goals rise from 30 to 300; levels 1-10 are Easy, later ones Medium with
every third Hard. Run it again after changing a shape; the output is stable.
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
LEVELS = 30


def neighbours(cell):
    row, col = cell
    if col % 2 == 0:
        side = [(row - 1, col - 1), (row, col - 1), (row - 1, col + 1), (row, col + 1)]
    else:
        side = [(row, col - 1), (row + 1, col - 1), (row, col + 1), (row + 1, col + 1)]
    return [(row - 1, col), (row + 1, col)] + side


def distances(centre, limit=8):
    """Hex distance from centre to every cell within limit (breadth-first on the full grid)."""
    seen = {centre: 0}
    frontier = [centre]
    for d in range(1, limit + 1):
        nxt = []
        for cell in frontier:
            for n in neighbours(cell):
                if n not in seen:
                    seen[n] = d
                    nxt.append(n)
        frontier = nxt
    return seen


def hexagon(radius, centre=(0, 0)):
    return {c for c, d in distances(centre).items() if d <= radius}


def from_axial(q, a):
    """(Row, Col) of axial coordinates: q is the column, a is constant along the up-right diagonal."""
    return (a + q // 2, q)


def rhombus():
    # Five cells along each of the two diagonals that rise to the right and to the left: a diamond that
    # stands level on the screen (the vertical and one diagonal would lean it into a parallelogram).
    return {from_axial(u - v, v) for u in range(-2, 3) for v in range(-2, 3)}


def strip():
    return {(row, col) for col in range(-4, 5) for row in range(-1, 2)}


def triangle():
    # Seven columns wide at the bottom, one cell at the top.
    return {from_axial(q - 3, a - 1) for q in range(7) for a in range(7) if q + a <= 6}


def lobes():
    return hexagon(2, (0, -2)) | hexagon(2, (0, 2))


def flower_strip():
    return hexagon(1, (0, -3)) | hexagon(1, (0, 3)) | {(r, c) for c in range(-2, 3) for r in (-1, 0)} | hexagon(1)


SHAPES = {
    "hexagon2": lambda: hexagon(2),
    "rhombus": rhombus,
    "strip": strip,
    "triangle": triangle,
    "lobes": lobes,
    "hexagon3": lambda: hexagon(3),
    "ring": lambda: hexagon(2),
    "flowers": flower_strip,
}

# Shape of each level and the cells it locks.
PLAN = [
    "hexagon2", "hexagon2", "rhombus", "strip", "hexagon2", "triangle", "lobes", "ring", "hexagon3", "rhombus",
    "strip", "ring", "triangle", "lobes", "hexagon3", "flowers", "rhombus", "ring", "strip", "triangle",
    "hexagon3", "lobes", "flowers", "ring", "rhombus", "hexagon3", "strip", "triangle", "lobes", "hexagon3",
]


def connected(cells):
    cells = set(cells)
    if not cells:
        return False
    start = next(iter(cells))
    seen = {start}
    stack = [start]
    while stack:
        for n in neighbours(stack.pop()):
            if n in cells and n not in seen:
                seen.add(n)
                stack.append(n)
    return seen == cells


def locked_cells(level, shape, cells):
    if shape == "ring":
        return {(0, 0)}
    if level < 8 or level % 2 == 1:
        return set()
    # Cells on the rim, chosen by a fixed walk, kept only while the open cells stay in one piece.
    rim = sorted(c for c in cells if sum(n in cells for n in neighbours(c)) < 6)
    locked = set()
    want = 1 + (level % 3)
    for k in range(len(rim)):
        cell = rim[(k * 7 + level) % len(rim)]
        if cell in locked:
            continue
        if connected(cells - locked - {cell}):
            locked.add(cell)
        if len(locked) == want:
            break
    return locked


def goal(level):
    return int(round((30 + (level - 1) * 270 / (LEVELS - 1)) / 5.0) * 5)


def difficulty(level):
    if level <= 10:
        return "Easy"
    return "Hard" if level % 3 == 0 else "Medium"


def record(level):
    shape = PLAN[level - 1]
    cells = SHAPES[shape]()
    assert 19 <= len(cells) <= 37, (level, shape, len(cells))
    assert all(-3 <= r <= 3 for r, _ in cells), (level, shape)
    locked = locked_cells(level, shape, cells)
    assert connected(cells - locked), (level, shape)
    ordered = sorted(cells, key=lambda c: (c[1], c[0]))
    return {
        "type": "MapDataLevelConfigSO",
        "fields": {
            "LevelMode": "Classic",
            "Goals": [{"Type": "AnyColor", "Target": goal(level)}],
            "Difficulty": difficulty(level),
            "LevelData": {
                "Cells": [{"Row": r, "Col": c, "State": "RV" if (r, c) in locked else "Open"} for r, c in ordered],
            },
        },
    }


def main():
    for level in range(1, LEVELS + 1):
        text = json.dumps(record(level), indent=2) + "\n"
        (HERE / f"map_{level}.json").write_text(text)
    locked = sum(1 for level in range(1, LEVELS + 1)
                 if any(c["State"] == "RV" for c in record(level)["fields"]["LevelData"]["Cells"]))
    print(f"wrote {LEVELS} records, {locked} with locked cells")


if __name__ == "__main__":
    main()
