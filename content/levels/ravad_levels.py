#!/usr/bin/env python3
"""Writes the physics-puzzle levels beside this script and their level list, ravad_levels.json.

Each level is a RavadLevel: a box-shaped object the player drags on a stiff spring (PhysicsMoveBehavior;
the drag starts at the object's centre, or at the end of an object turning on its pin), obstacles under a PhysicsEnvironmentContext that the object
may not sink into, a requirement and a chain of two steps: the play step, whose CutSceneCompletionMonitor
moves on once the requirement reads 1 and is confirmed, and the completion. Run it after changing a level:
python3 content/levels/ravad_levels.py
"""
import math

from level_lists import at, write_levels


KEY_LIGHT_ROTATION = [0.2961, 0.1656, -0.0522, 0.9392]
# Moves in the drawing plane only, never turns (FreezePositionZ | FreezeRotation).
PLANAR = 8 + 112
# Turns about its pin only (FreezePosition | FreezeRotationX | FreezeRotationY).
PINNED = 14 + 16 + 32

LEVELS = [
    # A book carried round a shelf post to its place.
    {"file": "ravad_book", "name": "RavadBook", "title": "Put the book back on its shelf",
     "kind": "distance", "book": True, "start": [-2.0, -2.2], "goal": [2.0, 2.2], "size": [0.9, 1.2, 0.5],
     "color": [0.85, 0.3, 0.3, 1], "face": [1.9, -3.9],
     "obstacles": [([1.9, -1.2], [1.2, 1.2]), ([-1.9, 1.6], [1.2, 0.6]), ([3.0, 1.5], [0.6, 0.3])]},
    # A crate pushed out of its pen through the open side.
    {"file": "ravad_pen", "name": "RavadPen", "title": "Push the crate out of the pen",
     "kind": "outside", "start": [0.0, -0.3], "zone": ([0.0, 0.0], [4.0, 2.4]), "size": [1.0, 1.0, 0.6],
     "color": [0.95, 0.55, 0.24, 1],
     "obstacles": [([-2.35, 0.0], [0.3, 2.4]), ([2.35, 0.0], [0.3, 2.4]), ([0.0, 1.35], [5.0, 0.3]),
                   ([-2.4, -3.2], [1.2, 1.0])]},
    # A signboard standing on its pin, turned by its end until it lies level.
    {"file": "ravad_sign", "name": "RavadSign", "title": "Turn the sign until it lies level",
     "kind": "rotation", "start": [0.0, 0.0], "size": [2.4, 0.5, 0.4], "turn": 90, "grab": [0.0, 1.0],
     "color": [0.3, 0.62, 0.85, 1],
     "obstacles": [([-2.6, 2.4], [1.0, 1.0]), ([2.6, -2.4], [1.0, 1.0])]},
    # A four-bone arm bent by its tip onto a star between its two range markers.
    {"file": "ravad_arm", "name": "RavadArm", "title": "Bend the arm to reach the star",
     "kind": "arm", "range": [-30, 60], "turn": 40, "color": [0.3, 0.62, 0.85, 1]},
]




def turned(transform, degrees):
    """The transform turned by `degrees` about the view axis."""
    half = math.radians(degrees) / 2
    transform["fields"]["localRotation"] = [0, 0, round(math.sin(half), 7), round(math.cos(half), 7)]
    return transform


def mesh(path, name, color, unlit=False, id_=None):
    renderer = {"type": "MeshRenderer", "fields": {"sharedMaterials": [
        {"name": name, "shader": "Unlit/Color" if unlit else "Standard", "color": color}]}}
    if id_ is not None:
        renderer["id"] = id_
    return [{"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/" + path}}}, renderer]


def book_parts(spec):
    """The Book prop on the dragged object and its parts: the cover, the pages standing out at the fore edge
    and a gold title line on the front, each a rounded box sized within the object's own box."""
    book = {"type": "Book", "fields": {"coverColor": spec["color"], "titleLineColor": [1.0, 0.79, 0.2, 1],
                                       "cover": [{"ref": 61}], "titleLine": {"ref": 62}, "inside": {"ref": 63}}}
    parts = [
        {"name": "Cover", "components": [at(0, 0, 0)] + mesh("rounded_box", "Cover", spec["color"], id_=61)},
        {"name": "Title Line", "components": [at(0, 0.25, -0.52, (0.6, 0.08, 0.04))]
         + mesh("rounded_box", "Title Line", [1.0, 0.79, 0.2, 1], id_=62)},
        {"name": "Pages", "components": [at(0.06, 0, 0, (0.92, 0.94, 0.8))]
         + mesh("rounded_box", "Pages", [1.0, 0.97, 0.9, 1], id_=63)},
    ]
    return book, parts


# A quarter turn about x: a child's y points at the camera (-z) and its z up the screen.
FACING_CAMERA = [-0.7071068, 0, 0, 0.7071068]


def face(centre, target_ref):
    """A round face behind the play area, clear of the drag: no collider, drawn behind the dragged object.
    Its eyes (id 72) are turned a quarter about x, so the blink's depth squash closes them up the screen and
    each pupil's up points at the camera: the pupils follow `target_ref` across the screen."""
    eyes = []
    for side, x in (("Left", -0.3), ("Right", 0.3)):
        eyes.append({"name": side + " Eye", "components": [at(x, 0, 0)], "children": [
            {"name": "White", "components": [at(0, 0, 0, (0.36, 0.12, 0.42))]
             + mesh("sphere", "Eye White", [0.98, 0.98, 0.96, 1])},
            {"name": "Pupil", "components": [
                at(0, 0.07, 0),
                {"type": "CharacterEye", "fields": {"lookAtTarget": {"ref": target_ref}, "maxDistance": 0.09}}],
             "children": [{"name": "Pupil Shape", "components": [at(0, 0, 0, (0.16, 0.05, 0.18))]
                           + mesh("sphere", "Pupil", [0.17, 0.19, 0.28, 1])}]}]})
    eyes_transform = at(0, 0.15, -0.2, ident=72)
    eyes_transform["fields"]["localRotation"] = FACING_CAMERA
    return {"name": "Face", "components": [at(centre[0], centre[1], 0.6),
                                           {"type": "CharacterFace", "fields": {"eyes": {"ref": 72}}}],
            "children": [
                {"name": "Head", "components": [at(0, 0, 0, (1.5, 1.5, 0.3))]
                 + mesh("sphere", "Skin", [0.98, 0.82, 0.66, 1])},
                {"name": "Mouth", "components": [at(0, -0.38, -0.16, (0.42, 0.09, 0.05))]
                 + mesh("rounded_box", "Mouth", [0.78, 0.36, 0.42, 1])},
                {"name": "Eyes", "components": [eyes_transform], "children": eyes}]}


def obstacle(index, centre, size):
    return {"name": "Obstacle %d" % index,
            "components": [at(centre[0], centre[1], 0, (size[0], size[1], 1.0)),
                           {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]
            + mesh("rounded_box", "Obstacle", [0.55, 0.42, 0.32, 1])}


def title_board(spec):
    return {"name": "Board", "components": [{"type": "Canvas", "fields": {
                "sortingOrder": 1, "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
                "referenceResolution": [540, 960]}}],
             "children": [{"name": "Title", "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                      "pivot": [0.5, 1], "sizeDelta": [500, 80],
                                                      "anchoredPosition": [0, -120]}},
                 {"type": "Text", "fields": {"text": spec["title"], "font": "DejaVuSans-Bold", "fontSize": 30,
                                             "alignment": "MiddleCenter", "horizontalOverflow": "Wrap",
                                             "color": [0.17, 0.19, 0.28, 1], "raycastTarget": False}}]}]}


def cut_scenes():
    """The play step, moved on by its completion monitor once the requirement (id 701) holds, and the
    completion."""
    return {"name": "CutScenes", "components": [{"type": "CutSceneContainer"}], "children": [
                {"name": "Play", "active": False, "components": [
                    {"type": "CutScene", "id": 22, "fields": {"next": {"ref": 23}}},
                    {"type": "CutSceneCompletionMonitor", "fields": {"progressProvider": {"ref": 701}}}]},
                {"name": "Completion", "active": False, "components": [
                    {"type": "LevelCompletionCutScene", "id": 23,
                     "fields": {"delayBeforeShowingConfetti": 0.5}}]},
            ]}


def level(spec):
    frames = [(-3.4, -5.2), (3.4, -5.2), (-3.4, 5.2), (3.4, 5.2)]
    sx, sy = spec["start"]
    gx, gy = spec.get("goal", [0, 0])
    size = spec["size"]
    if spec["kind"] == "distance":
        requirement = {"name": "Requirement", "components": [
            {"type": "RequireMaxDistanceBetweenObjectProgressProvider", "id": 701, "fields": {
                "objectA": {"ref": 30}, "objectsB": [{"ref": 31}]}}]}
        goal = {"name": "Goal", "components": [at(gx, gy, 0, ident=31)], "children": [
            {"name": "Goal Star", "components": [at(0, 0, 0.3, (0.9, 0.9, 0.2))]
             + mesh("star", "Goal", [1.0, 0.79, 0.2, 1])}]}
    elif spec["kind"] == "rotation":
        requirement = {"name": "Requirement", "components": [
            {"type": "RequireRotationProgressProvider", "id": 701, "fields": {
                "targetObject": {"ref": 30}, "targetRotation": [0, 0, 0], "errorMargin": 5}}]}
        goal = {"name": "Pin", "components": [at(sx, sy, -0.3, (0.25, 0.25, 0.25))]
                + mesh("sphere", "Pin", [0.29, 0.31, 0.37, 1])}
    else:
        (zx, zy), (zw, zh) = spec["zone"]
        # The zone is the requirement's own box; its floor is drawn just behind the crate.
        requirement = {"name": "Zone", "components": [
            at(zx, zy, 0, (zw, zh, 1.0)),
            {"type": "RequireOutsideOfBoundsProgressProvider", "id": 701, "fields": {"target": {"ref": 33}}}],
            "children": [{"name": "Zone Floor", "components": [at(0, 0, 0.45)]
                          + mesh("quad", "Zone", [0.79, 0.71, 0.95, 1], unlit=True)}]}
        goal = None
    return {
        "name": spec["name"],
        "components": [{"type": "RavadLevel", "id": 1}, {"type": "NoOpLevelCompletionHandler"}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            {"name": "Key Light", "components": [
                {"type": "Transform", "fields": {"localPosition": [0, 0, 0],
                                                 "localRotation": KEY_LIGHT_ROTATION}},
                {"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}]},
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "cameraGameObjects": [{"ref": 900 + i} for i in range(len(frames))],
                "paddingLeft": 0.3, "paddingRight": 0.3, "paddingUp": 0.3, "paddingDown": 0.3,
                "moveSmoothTime": 0.1, "assignOnStart": True, "orientCameraImmediatelyWhenAssigned": True}}]},
            {"name": "Frame", "components": [at(0, 0)],
             "children": [{"name": "Frame %d" % i, "id": 900 + i, "components": [at(fx, fy)]}
                          for i, (fx, fy) in enumerate(frames)]},
            {"name": "Backdrop", "components": [at(0, 0, 1.0, (40, 40, 1))]
             + mesh("quad", "Backdrop", [1.0, 0.84, 0.88, 1], unlit=True)},
            {"name": "Environment", "id": 50, "components": [
                at(0, 0), {"type": "PhysicsEnvironmentContext", "id": 51, "fields": {"colliderHolder": {"ref": 50}}}],
             "children": [obstacle(i, c, s) for i, (c, s) in enumerate(spec["obstacles"])]},
            {"name": "Movable", "components": [
                turned(at(sx, sy, 0, (size[0], size[1], size[2]), ident=30), spec.get("turn", 0)),
                {"type": "Rigidbody", "fields": {"mass": 1, "drag": 4, "angularDrag": 4, "useGravity": False,
                                                  "constraints": PINNED if "turn" in spec else PLANAR}},
                {"type": "BoxCollider", "id": 33, "fields": {"size": [1, 1, 1]}},
                {"type": "CubePhysicsMovableObject", "id": 32}]
             + ([book_parts(spec)[0]] if spec.get("book") else mesh("rounded_box", "Movable", spec["color"])),
             "children": book_parts(spec)[1] if spec.get("book") else []},
            {"name": "Drag", "components": [
                at(sx + spec.get("grab", [0, 0])[0], sy + spec.get("grab", [0, 0])[1]),
                {"type": "PhysicsMoveBehavior", "fields": {
                    "target": {"ref": 32}, "touchSensitivityScale": 1, "environmentContext": {"ref": 51}}}]},
            requirement,
        ] + ([goal] if goal else []) + ([face(spec["face"], 30)] if "face" in spec else []) + [
            title_board(spec),
            cut_scenes(),
        ],
    }


def quaternion_multiply(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]


def arm_level(spec):
    """A four-bone arm standing on its base, bent by its tip about the x axis (the chain's hinge axis) onto a
    star that lies between its two range markers; the camera looks along x, so the arm bends on the screen."""
    base_y = -2.0
    length = 3.0
    bones = []
    for i in range(4):
        # Each bone a rounded box up to the next joint; the last is the tip, a ball.
        look = ([{"name": "Bone Shape", "components": [at(0, 0.5, 0, (0.3, 1.0, 0.3))]
                  + mesh("rounded_box", "Arm", spec["color"])}] if i < 3 else
                [{"name": "Tip Shape", "components": [at(0, 0, 0, (0.4, 0.4, 0.4))]
                  + mesh("sphere", "Tip", [0.95, 0.55, 0.24, 1])}])
        bones.append({"name": "Bone %d" % i, "components": [at(0, base_y if i == 0 else 1.0, 0, ident=80 + i)],
                      "children": look})
    for i in range(2, -1, -1):
        bones[i]["children"].append(bones[i + 1])

    def towards(degrees, distance):
        # The direction up the arm turned by `degrees` about x (positive towards +z).
        r = math.radians(degrees)
        return [0, round(base_y + distance * math.cos(r), 4), round(distance * math.sin(r), 4)]

    marker_a, marker_b = (towards(d, length + 0.6) for d in spec["range"])
    goal = towards(spec["turn"], length - 0.3)
    yaw = [0, math.sin(math.pi / 4), 0, math.cos(math.pi / 4)]
    light = [round(v, 7) for v in quaternion_multiply(yaw, KEY_LIGHT_ROTATION)]
    frames = [(0, -3.0, -3.2), (0, -3.0, 3.2), (0, 2.4, -3.2), (0, 2.4, 3.2)]
    return {
        "name": spec["name"],
        "components": [{"type": "RavadLevel", "id": 1}, {"type": "NoOpLevelCompletionHandler"}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            {"name": "Key Light", "components": [
                {"type": "Transform", "fields": {"localPosition": [0, 0, 0], "localRotation": light}},
                {"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}]},
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "yaw": 90, "cameraGameObjects": [{"ref": 900 + i} for i in range(len(frames))],
                "paddingLeft": 0.3, "paddingRight": 0.3, "paddingUp": 0.3, "paddingDown": 0.3,
                "moveSmoothTime": 0.1, "assignOnStart": True, "orientCameraImmediatelyWhenAssigned": True}}]},
            {"name": "Frame", "components": [at(0, 0)],
             "children": [{"name": "Frame %d" % i, "id": 900 + i, "components": [at(*f)]}
                          for i, f in enumerate(frames)]},
            {"name": "Backdrop", "components": [
                {"type": "Transform", "fields": {"localPosition": [1.5, 0, 0], "localScale": [40, 40, 1],
                                                 "localRotation": [round(v, 7) for v in yaw]}}]
             + mesh("quad", "Backdrop", [1.0, 0.84, 0.88, 1], unlit=True)},
            {"name": "Base", "components": [at(0, base_y - 0.2, 0, (0.9, 0.3, 0.9))]
             + mesh("cylinder", "Base", [0.29, 0.31, 0.37, 1])},
        ] + [bones[0]] + [
            {"name": "Range %d" % i, "components": [at(*m, ident=85 + i)], "children": [
                {"name": "Marker", "components": [at(0, 0, 0, (0.2, 0.2, 0.2))]
                 + mesh("sphere", "Marker", [0.54, 0.58, 0.66, 1])}]}
            for i, m in enumerate((marker_a, marker_b))
        ] + [
            {"name": "Goal", "components": [at(*goal, ident=31)], "children": [
                {"name": "Goal Star", "components": [
                    {"type": "Transform", "fields": {"localPosition": [-0.3, 0, 0], "localScale": [0.7, 0.7, 0.2],
                                                     "localRotation": [round(v, 7) for v in yaw]}}]
                 + mesh("star", "Goal", [1.0, 0.79, 0.2, 1])}]},
            {"name": "Arm", "components": [
                {"type": "FABRIKBehavior", "id": 88, "fields": {
                    "target": {"ref": 31}, "bones": [{"ref": 80 + i} for i in range(4)],
                    "range": [{"ref": 85}, {"ref": 86}]}}]},
            {"name": "Requirement", "components": [
                {"type": "FABRIKTargetProgressProvider", "id": 701, "fields": {
                    "behavior": {"ref": 88}, "rootBone": {"ref": 80}, "tip": {"ref": 83}, "target": {"ref": 31}}}]},
            title_board(spec),
            cut_scenes(),
        ],
    }


def main():
    write_levels(LEVELS, lambda spec: arm_level(spec) if spec["kind"] == "arm" else level(spec), "RavadLevels", "ravad_levels")


if __name__ == "__main__":
    main()
