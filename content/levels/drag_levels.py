#!/usr/bin/env python3
"""Writes the sideways-drag levels beside this script (drag_cart.json, drag_boat.json, drag_kite.json) and
their level list, drag_levels.json.

Each level is a chain of three steps: a message card, the drag step and the completion. In the drag step the
player's finger, moved left or right anywhere on the screen, slides a marker along a track (the track's box
holds it, SimpleLeftRightMovementTouchBehavior with boundType Bounds); a CrossNormalProgressProvider measures
how far the marker still is from the goal, and the step ends once it has crossed the goal's line. Run it
after changing a level: python3 content/levels/drag_levels.py
"""
from level_lists import write_levels


LEVELS = [
    # name, title, card, marker colour, goal colour, marker start x, goal x, track y
    {"file": "drag_cart", "name": "DragCart", "title": "Slide the cart to the flag",
     "card": ("Slide!", "Move your finger sideways"),
     "marker": [0.95, 0.45, 0.2, 1], "goal": [0.2, 0.65, 0.35, 1], "start": -2.4, "goalX": 2.2, "y": -1.0},
    {"file": "drag_boat", "name": "DragBoat", "title": "Bring the boat to the pier",
     "card": ("Ahoy!", "Steer the boat across"),
     "marker": [0.9, 0.9, 0.95, 1], "goal": [0.55, 0.38, 0.22, 1], "start": 2.4, "goalX": -2.2, "y": -2.0},
    {"file": "drag_kite", "name": "DragKite", "title": "Carry the kite to the tree",
     "card": ("Breezy!", "Drag it all the way"),
     "marker": [0.85, 0.25, 0.45, 1], "goal": [0.25, 0.55, 0.25, 1], "start": -2.6, "goalX": 1.6, "y": 1.0},
]

CENTRE = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5]}


def rect(size, at=(0, 0)):
    return {"type": "RectTransform", "fields": dict(CENTRE, sizeDelta=list(size), anchoredPosition=list(at))}


def image(color):
    return {"type": "Image", "fields": {"color": color, "raycastTarget": False}}


def shape(name, size, at, color):
    return {"name": name, "components": [rect(size, at), image(color)]}


def at(x, y, z=0.0):
    return {"type": "Transform", "fields": {"localPosition": [x, y, z]}}


def drawing(name, size, color, order):
    """A small world-space picture centred on its parent."""
    return {"name": name,
            "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingOrder": order}},
                           dict(rect(size))],
            "children": [shape("Shape", size, (0, 0), color)]}


def level(spec):
    y = spec["y"]
    frames = [(-3.4, -5.2), (3.4, -5.2), (-3.4, 5.2), (3.4, 5.2)]
    return {
        "name": spec["name"],
        "components": [{"type": "IKLevel", "id": 1}, {"type": "NoOpLevelCompletionHandler"}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "cameraGameObjects": [{"ref": 900 + i} for i in range(len(frames))],
                "paddingLeft": 0.3, "paddingRight": 0.3, "paddingUp": 0.3, "paddingDown": 0.3,
                "moveSmoothTime": 0.1, "assignOnStart": True, "orientCameraImmediatelyWhenAssigned": True}}]},
            {"name": "Frame", "components": [at(0, 0)],
             "children": [{"name": "Frame %d" % i, "id": 900 + i, "components": [at(fx, fy)]}
                          for i, (fx, fy) in enumerate(frames)]},
            {"name": "Stage",
             "components": [at(0, 0, 0.5),
                            {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingOrder": 0}},
                            rect((40, 40))],
             "children": [
                 shape("Backdrop", (40, 40), (0, 0), [0.86, 0.93, 0.98, 1]),
                 shape("Floor", (40, 3), (0, -5.5), [0.55, 0.78, 0.45, 1]),
                 shape("Track", (6.6, 0.16), (0, y - 0.45), [0.4, 0.42, 0.5, 1]),
                 shape("Goal Pole", (0.12, 1.6), (spec["goalX"], y + 0.35), [0.3, 0.3, 0.35, 1]),
                 shape("Goal Flag", (0.6, 0.4), (spec["goalX"] + 0.36, y + 0.95), spec["goal"]),
             ]},
            # The forward transform whose right is the drag's direction, and the track's box: x from -3 to 3.
            {"name": "Forward", "components": [dict(at(0, 0), id=40)]},
            {"name": "Slider", "components": [
                {"type": "Transform", "fields": {"localPosition": [0, y, 0], "localScale": [6, 1, 1]}},
                {"type": "SimpleLeftRightMovementTouchBehavior", "fields": {
                    "forward": {"ref": 40}, "target": {"ref": 30}, "scale": 12, "boundType": "Bounds"}}]},
            {"name": "Marker", "components": [{"type": "Transform", "id": 30,
                                               "fields": {"localPosition": [spec["start"], y, 0]}}],
             "children": [drawing("Marker Drawing", (0.8, 0.8), spec["marker"], 3)]},
            {"name": "Goal", "components": [{"type": "Transform", "id": 31,
                                             "fields": {"localPosition": [spec["goalX"], y, 0]}}]},
            {"name": "Measure", "components": [{"type": "CrossNormalProgressProvider", "id": 701, "fields": {
                "targetOrientation": {"ref": 31}, "boneTransform": {"ref": 30}}}]},
            {"name": "Board", "components": [{"type": "Canvas", "fields": {
                "sortingOrder": 1, "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
                "referenceResolution": [540, 960]}}],
             "children": [{"name": "Title", "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                      "pivot": [0.5, 1], "sizeDelta": [500, 80],
                                                      "anchoredPosition": [0, -120]}},
                 {"type": "Text", "fields": {"text": spec["title"], "font": "DejaVuSans-Bold", "fontSize": 30,
                                             "alignment": "MiddleCenter", "horizontalOverflow": "Wrap",
                                             "color": [0.16, 0.2, 0.35, 1], "raycastTarget": False}}]}]},
            {"name": "CutScenes", "components": [{"type": "CutSceneContainer"}], "children": [
                {"name": "Message", "active": False, "components": [
                    {"type": "FadeThroughMessageCutScene", "id": 21, "fields": {
                        "title": spec["card"][0], "substitle": spec["card"][1], "duration": 1.5,
                        "next": {"ref": 22}}}]},
                {"name": "Play", "active": False, "components": [
                    {"type": "GuideCutScene", "id": 22, "fields": {
                        "progressProvider": {"ref": 701}, "progressToFinish": 0.05, "next": {"ref": 23}}}]},
                {"name": "Completion", "active": False, "components": [
                    {"type": "LevelCompletionCutScene", "id": 23,
                     "fields": {"delayBeforeShowingConfetti": 0.5}}]},
            ]},
        ],
    }


def main():
    write_levels(LEVELS, level, "DragLevels", "drag_levels")


if __name__ == "__main__":
    main()
