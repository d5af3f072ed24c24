#!/usr/bin/env python3
"""Writes the level list levels/spline_traffic_tests.json beside this script: the spline-road test level
(two coloured roads that cross, the green one with a movable stretch whose handles the player drags aside)
and the traffic test level (two streams of cars from their spawn points that cross). Both levels are built
in code (their resource paths are registered as template factories at type registration), so the list only
names them. The output is stable.
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

LEVELS = ["levels/spline_road_test", "levels/traffic_test"]


def level_list():
    return {"name": "SplineTrafficTests", "components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "Level %d" % number, "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": path}}]}
        for number, path in enumerate(LEVELS, start=1)]}


if __name__ == "__main__":
    (HERE / "spline_traffic_tests.json").write_text(json.dumps(level_list(), indent=2) + "\n")
