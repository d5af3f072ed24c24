#!/usr/bin/env python3
"""Writes the runner levels beside this script (runner_dash.json, runner_home.json) and their level list, runner_levels.json.

A character stands on a road; the player steers it sideways: a tap sends it running towards the tapped spot,
a drag shifts where it runs to (LeftRightRunnerGuidePoint on a touch plane). A VicinityProgressProvider
measures how far it still is from the goal zone along the road, and the level is won once it is close.
Run it after changing the level: python3 content/levels/runner_levels.py
"""
from level_lists import at, write_levels


LEVELS = [
    {"file": "runner_dash", "name": "RunnerDash", "title": "Run to the green zone",
     "start": -2.6, "goalX": 2.4, "y": -1.0, "body": [0.95, 0.45, 0.2, 1], "goal": [0.3, 0.75, 0.4, 1]},
    {"file": "runner_home", "name": "RunnerHome", "title": "Run back home",
     "start": 2.6, "goalX": -2.2, "y": -2.0, "body": [0.35, 0.55, 0.9, 1], "goal": [0.9, 0.75, 0.3, 1]},
]




def mesh(name, mesh_path, position, scale, color, shader="Standard"):
    return {"name": name, "components": [
        at(*position, scale=scale),
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/" + mesh_path}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"name": name, "shader": shader, "color": color}]}}]}


def level(spec):
    y = spec["y"]
    frames = [(-3.4, -5.2), (3.4, -5.2), (-3.4, 5.2), (3.4, 5.2)]
    return {
        "name": spec["name"],
        "components": [{"type": "IKLevel", "id": 1}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            {"name": "Key Light", "components": [
                {"type": "Transform", "fields": {"localPosition": [0, 0, 0],
                                                 "localRotation": [0.2961, 0.1656, -0.0522, 0.9392]}},
                {"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}]},
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "cameraGameObjects": [{"ref": 900 + i} for i in range(len(frames))],
                "paddingLeft": 0.3, "paddingRight": 0.3, "paddingUp": 0.3, "paddingDown": 0.3,
                "moveSmoothTime": 0.1, "assignOnStart": True, "orientCameraImmediatelyWhenAssigned": True}}]},
            {"name": "Frame", "components": [at(0, 0)],
             "children": [{"name": "Frame %d" % i, "id": 900 + i, "components": [at(fx, fy)]}
                          for i, (fx, fy) in enumerate(frames)]},
            {"name": "Stage", "components": [at(0, 0, 0.5)], "children": [
                mesh("Backdrop", "quad", (0, 0, 0.02), (40, 40, 1), [0.86, 0.93, 0.98, 1], "Unlit/Color"),
                mesh("Floor", "quad", (0, -5.5, 0.01), (40, 3, 1), [0.55, 0.78, 0.45, 1], "Unlit/Color"),
                mesh("Road", "quad", (0, y - 0.55, 0), (7, 0.3, 1), [0.4, 0.42, 0.5, 1], "Unlit/Color"),
                mesh("Goal Zone", "quad", (spec["goalX"], y - 0.5, -0.01), (1.2, 0.4, 1), spec["goal"],
                     "Unlit/Color"),
                mesh("Goal Post", "rounded_box", (spec["goalX"], y + 0.4, 0), (0.12, 1.8, 0.12), [0.3, 0.3, 0.35, 1]),
            ]},
            {"name": "Board", "components": [{"type": "Canvas", "fields": {
                "sortingOrder": 1, "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
                "referenceResolution": [540, 960]}}],
             "children": [{"name": "Title", "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                      "pivot": [0.5, 1], "sizeDelta": [500, 80],
                                                      "anchoredPosition": [0, -120]}},
                 {"type": "Text", "fields": {"text": spec["title"], "font": "DejaVuSans-Bold", "fontSize": 30,
                                             "alignment": "MiddleCenter", "horizontalOverflow": "Wrap",
                                             "color": [0.16, 0.2, 0.35, 1], "raycastTarget": False}}]},
                          # Points from the screen edge at the goal whenever the goal is out of view.
                          {"name": "Goal Pointer", "components": [
                              {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                                   "pivot": [0.5, 0.5], "sizeDelta": [64, 64]}},
                              {"type": "Image", "id": 60, "fields": {"raycastTarget": False}},
                              {"type": "UIIcon", "fields": {"icon": "play"}},
                              {"type": "ImageTrackingWorldObjectOnScreenBounds", "fields": {
                                  "image": {"ref": 60}, "worldObject": {"ref": 12}}}]}]},
            {"name": "Plane", "components": [at(0, 0), {"type": "TouchPlane"}], "children": [
                {"name": "Runner", "components": [
                    at(spec["start"], y),
                    {"type": "LeftRightRunnerGuidePoint", "id": 10, "fields": {
                        "controlPoint": {"ref": 11}, "movementSpeed": 4.0, "hideGuidePointSprite": True}}],
                 "children": [{"name": "Control Point", "components": [at(0, 0, ident=11)], "children": [
                     mesh("Legs", "rounded_box", (0, -0.25, 0), (0.35, 0.5, 0.3), [0.25, 0.3, 0.55, 1]),
                     mesh("Body", "capsule", (0, 0.25, 0), (0.5, 0.5, 0.4), spec["body"]),
                     mesh("Head", "sphere", (0, 0.8, 0), (0.45, 0.45, 0.45), [0.98, 0.82, 0.68, 1]),
                 ]}]},
                {"name": "Goal", "components": [at(spec["goalX"], y, ident=12)]},
            ]},
            {"name": "Measure", "components": [{"type": "VicinityProgressProvider", "id": 701, "fields": {
                "target": {"ref": 12}, "movedObject": {"ref": 11}, "ignoreYAxisDistance": True,
                "ignoreZAxisDistance": True}}]},
            {"name": "Play", "components": [{"type": "GuideCutScene", "id": 800, "fields": {
                "progressProvider": {"ref": 701}, "progressToFinish": 0.1, "next": {"ref": 801}}}]},
            {"name": "Done", "active": False, "components": [{"type": "CutScene", "id": 801, "fields": {
                "activationListeners": [{"target": {"ref": 1}, "operation": "finishLevelWithSuccess"}]}}]},
        ],
    }


def main():
    write_levels(LEVELS, level, "RunnerLevels", "runner_levels")


if __name__ == "__main__":
    main()
