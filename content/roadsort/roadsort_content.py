#!/usr/bin/env python3
"""Writes the road-sorting tutorial layouts, vehicle-introduction layout, cities and city maps as JSON.

Run from this folder after changing a layout here; the JSON files are what the game reads.
"""
import json


def v(x, y):
    return {"x": x, "y": y}


def path(cells):
    return {"cells": [v(x, y) for x, y in cells]}


def row(y, x0, x1):
    step = 1 if x1 >= x0 else -1
    return [(x, y) for x in range(x0, x1 + step, step)]


def col(x, y0, y1):
    step = 1 if y1 >= y0 else -1
    return [(x, y) for y in range(y0, y1 + step, step)]


def layout(size, roads, pedestrians=()):
    return {
        "boardSize": v(*size),
        "paths": [path(r) for r in roads],
        "pedestrians": [{"path": path([cell]), "pickUpPathIndex": road} for cell, road in pedestrians],
    }


def write(name, data):
    with open(name + ".json", "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def level(name, lay):
    write(name, {"type": "RoadSort.RoadLevelDefinition", "fields": {"layout": lay}})


TUTORIALS = [
    layout((4, 4), [row(1, 0, 3)]),
    layout((5, 5), [row(1, 0, 4), row(3, 0, 2) + col(2, 4, 4)]),
    layout((5, 5), [row(0, 0, 4), row(2, 0, 4), row(4, 1, 4) + [(4, 3)]]),
    layout((6, 6), [row(0, 0, 5), row(2, 0, 3) + [(3, 3)], col(5, 2, 5), row(4, 0, 2) + [(2, 5)]]),
    layout((6, 6), [row(0, 0, 5), row(2, 0, 4), col(5, 1, 5), row(4, 0, 3) + [(3, 5)]], [((1, 1), 0)]),
]

# The vehicle introductions in body-type order (the list is read at the body type's number); the vehicles
# no city uses share the plain layout.
BODY_TYPES = ["Unknown", "Van", "Police", "Bike", "MotorBike", "Scooter", "Sleigh", "Rickshaw", "Vespa",
              "Bulldozer", "PickUpTruck", "Ambulance", "FireFighter", "GolfCart", "FormulaOne", "Sedan", "Lambo",
              "Taxi"]
VEHICLE_INTROS = {
    "Police": layout((5, 5), [row(1, 0, 4), row(3, 0, 4)]),
    "PickUpTruck": layout((5, 5), [row(2, 0, 2) + col(2, 1, 0) + row(0, 3, 4)]),
    "Taxi": layout((5, 5), [col(1, 0, 4), col(3, 4, 0)]),
}

# Each city's landmark, where its intro camera starts: a lighthouse beyond the far end of its boards, in
# the map's own coordinates (one unit a cell).
LANDMARKS = {"harborview": (5, 0, 24), "ridgeford": (9, 0, 26), "millbrook": (10, 0, 38), "lakeshore": (5, 0, 28)}
# The city whose last board has a special pedestrian: body, emoji and speech line.
SPECIAL = {"harborview": ("Stickman", "Happy", "Welcome to Harborview!")}
# What a city's special pedestrian wears: a data asset under content/roadsort/ per accessory: a coat its
# figure wears from the start, and a body item put on when the camera closes in on the pedestrian.
SPECIAL_ACCESSORIES = {"harborview": ["harborview_captain_coat", "harborview_captain_hat"]}

# A city's special vehicle, which drives the first road of each of its boards beside the city's own.
SPECIAL_VEHICLES = {"ridgeford": "MotorBike"}

CITIES = [
    # id, name, vehicle, segment grid, segment size, board sizes in play order of segment coords
    ("harborview", "Harborview", "Van", (1, 2), (10, 8), {(0, 0): (5, 5), (0, 1): (6, 6)}),
    ("ridgeford", "Ridgeford", "Police", (2, 2), (9, 9), {(0, 0): (6, 6), (0, 1): (7, 7), (1, 1): (6, 6), (1, 0): (7, 7)}),
    ("millbrook", "Millbrook", "PickUpTruck", (2, 3), (10, 10),
     {(0, 0): (6, 6), (0, 1): (7, 7), (0, 2): (8, 8), (1, 2): (7, 7), (1, 1): (6, 6), (1, 0): (8, 8)}),
    ("lakeshore", "Lakeshore", "Taxi", (1, 2), (10, 10), {(0, 0): (8, 8), (0, 1): (7, 7)}),
]

# Hand-made city boards by (city, segment). Boards are linked through a connection cell drawn at random
# where their borders overlap, so a hand-made board sits where that overlap is a single column, its first
# road ending there: Harborview's boards share only grid column 4.
HAND_MADE = {("harborview", (0, 0)): layout((5, 5), [row(1, 0, 4) + col(4, 2, 4), row(3, 0, 2) + col(2, 4, 4)])}
# Board positions on the grid that differ from the segment's centre.
PLACED = {("harborview", (0, 0)): (0, 1), ("harborview", (0, 1)): (4, 9)}


def part(name, position, scale, mesh, color):
    return {"name": name, "components": [
        {"type": "Transform", "fields": {"localPosition": list(position), "localScale": list(scale)}},
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/" + mesh}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"name": name, "shader": "Standard", "color": color}]}}]}


def environment(cid, at):
    """A city's scenery root with its landmark: a striped lighthouse on a rock."""
    x, y, z = at
    tower = [part("Rock", (0, 0.4, 0), (3.2, 0.8, 3.2), "sphere", [0.55, 0.5, 0.45, 1]),
             part("Tower", (0, 3, 0), (1.4, 2.4, 1.4), "cylinder", [0.97, 0.97, 0.95, 1]),
             part("Stripe", (0, 3.4, 0), (1.45, 0.35, 1.45), "cylinder", [0.93, 0.33, 0.29, 1]),
             part("Lamp", (0, 5.9, 0), (1.1, 1.1, 1.1), "sphere", [0.98, 0.8, 0.2, 1])]
    data = {"name": "Environment-" + cid,
            "components": [{"type": "RoadSort.RoadCityEnvironment", "fields": {"landmark": {"ref": 1}}}],
            "children": [{"name": "Landmark",
                          "components": [{"type": "Transform", "id": 1, "fields": {"localPosition": [x, y, z]}}],
                          "children": tower}]}
    with open("../templates/roadsort/environment_%s.json" % cid, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def captain_hat():
    """A harbour captain's cap, worn on the figure's head (its head spans 0.48 to 0.72 above the body's root)."""
    data = {"name": "CaptainHat",
            "components": [{"type": "RoadSort.BodyItemPedestrianAccessory", "fields": {"bone": 55}}],
            "children": [part("Brim", (0, 0.75, 0.02), (0.4, 0.015, 0.42), "cylinder", [0.13, 0.17, 0.32, 1]),
                         part("Crown", (0, 0.83, 0), (0.25, 0.07, 0.25), "cylinder", [0.97, 0.97, 0.95, 1]),
                         part("Band", (0, 0.78, 0), (0.255, 0.02, 0.255), "cylinder", [0.13, 0.17, 0.32, 1])]}
    with open("../templates/roadsort/captain_hat.json", "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    write("harborview_captain_hat", {"type": "RoadSort.BodyItemPedestrianAccessoryDefinition", "fields": {
        "accessoryName": "CaptainHat", "accessoryPrefab": {"asset": "templates/roadsort/captain_hat"},
        "equipOnFocus": True}})


def captain_coat():
    """The captain's navy coat: the figure's "Figure" part takes the game's code-made coat mesh."""
    write("harborview_captain_coat", {"type": "RoadSort.MeshPedestrianAccessoryDefinition", "fields": {
        "accessoryName": "CaptainCoat",
        "meshes": [{"name": "Figure", "mesh": {"asset": "roadsort/meshes/captain_coat"}}]}})


def main():
    captain_coat()
    captain_hat()
    for i, lay in enumerate(TUTORIALS, 1):
        level("tutorial_%d" % i, lay)
    level("vehicle_intro", layout((5, 5), [row(2, 0, 4)]))
    for body, lay in VEHICLE_INTROS.items():
        level("vehicle_intro_" + body.lower(), lay)
    for i, (cid, name, body, grid, seg, boards) in enumerate(CITIES, 1):
        fields = {"id": cid, "name": name, "carBodyType": body,
                  "environmentPrefab": {"asset": "templates/roadsort/environment_" + cid}}
        if cid in SPECIAL_VEHICLES:
            fields["specialCarBodyType"] = SPECIAL_VEHICLES[cid]
        if cid in SPECIAL:
            pedestrian, emoji, line = SPECIAL[cid]
            fields.update({"specialPedestrianBodyType": pedestrian, "specialPedestrianEmoji": emoji,
                           "specialPedestrianSpeechText": line})
        if cid in SPECIAL_ACCESSORIES:
            fields["specialPedestrianAccessories"] = [{"asset": "roadsort/" + a} for a in SPECIAL_ACCESSORIES[cid]]
        write("city_%d" % i, {"type": "RoadSort.RoadCityDefinition", "fields": fields})
        environment(cid, LANDMARKS[cid])
        segments = []
        for (sx, sy), (w, h) in sorted(boards.items()):
            origin = (sx * seg[0], sy * seg[1])
            placed = PLACED.get((cid, (sx, sy)), (origin[0] + (seg[0] - w) // 2, origin[1] + (seg[1] - h) // 2))
            board = {"position": v(*placed), "size": v(w, h)}
            if (cid, (sx, sy)) in HAND_MADE:
                board["layout"] = HAND_MADE[(cid, (sx, sy))]
            segments.append({"coord": v(sx, sy), "positionOnGrid": v(*origin), "board": board})
        write("map_%d" % i, {"type": "RoadSort.RoadMapDefinition", "fields": {
            "map": {"gridSize": v(grid[0] * seg[0], grid[1] * seg[1]), "segmentGrid": v(*grid),
                    "segmentSize": v(*seg), "segments": segments},
            "city": {"asset": "roadsort/city_%d" % i}}})


if __name__ == "__main__":
    main()
