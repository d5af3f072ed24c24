"""Writes the car-road test levels: the records levels/car_road_tests/board_N.json (RoadSort.CarRoadLevelRecord),
which the code-made templates levels/car_road_tests/level_N lay out, and the level list car_road_tests.json.
Boards are 6 x 6 cells; ramps climb from below the board to the entrance cell on its edge, exits leave it
onto three cells beyond. Each entrance carries the reference route the bot draws."""
import json

from level_lists import HERE

SIZE = 6


def cells(points):
    return [{"x": x, "y": y} for x, y in points]


def column_up(column, bus_count, color, exit_column=None):
    """An entrance up the column from below the board, its exit above the board in exit_column."""
    exit_column = column if exit_column is None else exit_column
    route = [(column, y) for y in range(SIZE)]
    if exit_column != column:
        step = 1 if exit_column > column else -1
        route += [(x, SIZE - 1) for x in range(column + step, exit_column + step, step)]
    route.append((exit_column, SIZE))
    return {"color": color, "busCount": bus_count,
            "ramp": cells([(column, y) for y in range(-4, 1)]),
            "exit": cells([(exit_column, SIZE - 1 + k) for k in range(4)]),
            "route": cells(route)}


def row_right(row, bus_count, color):
    """An entrance from the left of the board along the row, its exit on the right."""
    return {"color": color, "busCount": bus_count,
            "ramp": cells([(x, row) for x in range(-4, 1)]),
            "exit": cells([(SIZE - 1 + k, row) for k in range(4)]),
            "route": cells([(x, row) for x in range(SIZE)] + [(SIZE, row)])}


LEVELS = [
    # One entrance: a straight road across the board.
    {"entrances": [column_up(2, 2, "Red")]},
    # Two entrances of 3 and 1 buses; the red road bends to its exit.
    {"entrances": [column_up(1, 3, "Red", 2), column_up(4, 1, "Blue")]},
    # A crossing: the red road stops at its sign before the blue one's row.
    {"entrances": [column_up(1, 2, "Red"), row_right(3, 1, "Blue")],
     "stopSigns": [{"cell": {"x": 1, "y": 2}, "facing": {"x": 0, "y": 1}}]},
    # A bus stop: four pedestrians wait for the red buses of three seats.
    {"entrances": [column_up(2, 2, "Red")],
     "busStops": [{"cell": {"x": 2, "y": 3}, "color": "Red", "waiting": 4}]},
]


def record(level):
    layout = {"boardSize": {"x": SIZE, "y": SIZE}, "entrances": level["entrances"],
              "stopSigns": level.get("stopSigns", []), "busStops": level.get("busStops", [])}
    return {"type": "RoadSort.CarRoadLevelRecord", "fields": {"layout": layout}}


def main():
    children = []
    for number, level in enumerate(LEVELS, start=1):
        (HERE / "car_road_tests" / ("board_%d.json" % number)).write_text(json.dumps(record(level), indent=1) + "\n")
        children.append({"name": "Car Road %d" % number, "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/car_road_tests/level_%d" % number}}]})
    level_list = {"name": "CarRoadTests", "components": [{"type": "LevelDefinitionList"}], "children": children}
    (HERE / "car_road_tests.json").write_text(json.dumps(level_list, indent=2) + "\n")


if __name__ == "__main__":
    main()
