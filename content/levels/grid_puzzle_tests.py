#!/usr/bin/env python3
"""Writes grid_puzzle_tests.json, the level list of the small grid puzzles' test levels.

The levels themselves are built in code (game/GridPuzzleTestLevels.cpp) and registered under
levels/grid_puzzle_tests/: a house plan of three rooms with a shape spawner, and a block placement board of
6 x 6 cells with a panel of three shapes. Run it after changing the list:
python3 content/levels/grid_puzzle_tests.py
"""
import json

from level_lists import HERE

LEVELS = ["house_plan", "block_placement"]


def main():
    children = []
    for number, name in enumerate(LEVELS, start=1):
        children.append({"name": "Level %d" % number, "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/grid_puzzle_tests/" + name}}]})
    level_list = {"name": "GridPuzzleTests", "components": [{"type": "LevelDefinitionList"}],
                  "children": children}
    (HERE / "grid_puzzle_tests.json").write_text(json.dumps(level_list, indent=2) + "\n")


if __name__ == "__main__":
    main()
