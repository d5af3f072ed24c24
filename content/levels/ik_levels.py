#!/usr/bin/env python3
"""Writes the character-posing levels levels/ik_wave.json, ik_step.json and ik_lean.json and their list
levels/ik_levels.json beside this script.

Every level holds the same small biped rig ("Character", a FullBodyIK over bones facing the camera, drawn as
rounded meshes: capsule limbs, a round head and hands, a rounded body),
its feet pinned where they stand (but for a foot the player steers), one IK guide point per effector the
player steers, a visible goal per guided effector (an object named
"<Effector> Goal") and an empty "Target Pose" cache. The rig's root carries an empty animator, by which the
limb framing of the finished level ("Done") finds the character's hands, feet and head. The cache's markers are then made by the pose baker
(build/app/bake_ik_poses): it solves the rig onto the goals and runs the cache's generate(), so run it after
this script. The output is stable.
"""
import json
import math
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

SKIN = [0.98, 0.82, 0.66, 1]
SHIRT = [0.35, 0.55, 0.85, 1]
TROUSERS = [0.25, 0.28, 0.45, 1]
GOAL = [1.0, 0.78, 0.2, 1]
WALL = [0.55, 0.45, 0.4, 1]
BACKDROP = [0.86, 0.93, 0.98, 1]
FLOOR = [0.55, 0.78, 0.45, 1]

# World positions of the rig's bones in its rest pose (the character faces the camera, its left at +x).
# Elbows and knees are bent a little so every limb has a plane to bend in: the elbows out to the sides, the
# knees towards the camera (-z), so a bending leg shortens in the front view instead of kinking sideways.
BONES = {
    "Pelvis": ("Character", (0, 1.0, 0)),
    "Spine": ("Pelvis", (0, 1.35, 0)),
    "Head": ("Spine", (0, 1.72, 0)),
    "LeftUpperArm": ("Spine", (0.3, 1.6, 0)),
    "LeftForearm": ("LeftUpperArm", (0.34, 1.27, 0)),
    "LeftHand": ("LeftForearm", (0.3, 0.95, 0)),
    "RightUpperArm": ("Spine", (-0.3, 1.6, 0)),
    "RightForearm": ("RightUpperArm", (-0.34, 1.27, 0)),
    "RightHand": ("RightForearm", (-0.3, 0.95, 0)),
    "LeftThigh": ("Pelvis", (0.15, 0.95, 0)),
    "LeftCalf": ("LeftThigh", (0.15, 0.5, -0.04)),
    "LeftFoot": ("LeftCalf", (0.15, 0.05, 0)),
    "RightThigh": ("Pelvis", (-0.15, 0.95, 0)),
    "RightCalf": ("RightThigh", (-0.15, 0.5, -0.04)),
    "RightFoot": ("RightCalf", (-0.15, 0.05, 0)),
}
REFERENCES = {
    "pelvis": "Pelvis", "leftThigh": "LeftThigh", "leftCalf": "LeftCalf", "leftFoot": "LeftFoot",
    "rightThigh": "RightThigh", "rightCalf": "RightCalf", "rightFoot": "RightFoot",
    "leftUpperArm": "LeftUpperArm", "leftForearm": "LeftForearm", "leftHand": "LeftHand",
    "rightUpperArm": "RightUpperArm", "rightForearm": "RightForearm", "rightHand": "RightHand",
    "head": "Head",
}
# What each bone shows: (width, length hanging down from the bone, colour); the next bone down the limb
# sits at that length in the rest pose (the pelvis reaches up to the spine's joint, so a bent spine shows
# no second piece of torso). SHAPES says which mesh draws it (a capsule unless named there), its depth as a
# share of its width and how far it stands towards the camera.
LOOKS = {
    "Pelvis": (0.46, -0.35, SHIRT),
    "Spine": (0.5, -0.3, SHIRT),
    "Head": (0.36, -0.36, SKIN),
    "LeftUpperArm": (0.14, 0.34, SHIRT),
    "LeftForearm": (0.12, 0.33, SKIN),
    "LeftHand": (0.16, 0.14, SKIN),
    "RightUpperArm": (0.14, 0.34, SHIRT),
    "RightForearm": (0.12, 0.33, SKIN),
    "RightHand": (0.16, 0.14, SKIN),
    "LeftThigh": (0.17, 0.45, TROUSERS),
    "LeftCalf": (0.15, 0.45, TROUSERS),
    "LeftFoot": (0.22, 0.08, TROUSERS),
    "RightThigh": (0.17, 0.45, TROUSERS),
    "RightCalf": (0.15, 0.45, TROUSERS),
    "RightFoot": (0.22, 0.08, TROUSERS),
}
SHAPES = {
    "Pelvis": ("meshes/rounded_box", 0.6, 0), "Spine": ("meshes/rounded_box", 0.56, 0),
    "Head": ("meshes/sphere", 0.9, 0), "LeftHand": ("meshes/sphere", 0.8, -0.05),
    "RightHand": ("meshes/sphere", 0.8, -0.05), "LeftFoot": ("meshes/rounded_box", 1.1, -0.04),
    "RightFoot": ("meshes/rounded_box", 1.1, -0.04),
    "LeftUpperArm": ("meshes/capsule", 1, -0.05), "RightUpperArm": ("meshes/capsule", 1, -0.05),
    "LeftForearm": ("meshes/capsule", 1, -0.05), "RightForearm": ("meshes/capsule", 1, -0.05),
}
EYE = [0.12, 0.12, 0.18, 1]
# The key light of every posing level (the scene the level runs in may have none): from above, behind the
# camera and a little to the side (35 degrees down, 20 round), so the faces towards the camera are lit
# and the tops brighter.
KEY_LIGHT_ROTATION = (0.2961, 0.1656, -0.0522, 0.9392)
BONE_OF_EFFECTOR = {"Body": "Pelvis", "LeftHand": "LeftHand", "RightHand": "RightHand",
                    "LeftFoot": "LeftFoot", "RightFoot": "RightFoot"}

CHARACTER_IK = 100
BONE_ID = {name: 110 + i for i, name in enumerate(BONES)}
PROVIDER = 200
CACHE = 210
CUT_SCENE = 800
DONE = 801
LEVEL = 1


def transform(position, rotation=None, component_id=None):
    fields = {"localPosition": [round(v, 4) for v in position]}
    if rotation:
        fields["localRotation"] = [round(v, 6) for v in rotation]
    entry = {"type": "Transform", "fields": fields}
    if component_id is not None:
        entry["id"] = component_id
    return entry


def mesh_shape(name, mesh, size, color, position=(0, 0, 0), shader="Standard"):
    """An object drawing a unit mesh of content (meshes/...) stretched to `size`, centred on `position`."""
    return {"name": name, "components": [
        {"type": "Transform", "fields": {"localPosition": [round(v, 4) for v in position],
                                         "localScale": [round(v, 4) for v in size]}},
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": mesh}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"name": name, "shader": shader, "color": color}]}}]}


def star_shape(name, size, color=None):
    """A goal star facing the camera, `size` across."""
    return mesh_shape(name, "meshes/star", (size, size, size), color or GOAL)


def stage(width):
    """The backdrop and the floor behind the character: flat unlit meshes (a world-space canvas would draw
    over the character's meshes)."""
    return {"name": "Stage", "components": [transform((0, 0, 0.5))], "children": [
        mesh_shape("Backdrop", "meshes/quad", (width, width, 1), BACKDROP, (0, 1, 0.01), "Unlit/Color"),
        mesh_shape("Floor", "meshes/quad", (width, 1.5, 1), FLOOR, (0, -0.75, 0), "Unlit/Color")]}


def key_light():
    return {"name": "Key Light", "components": [
        transform((0, 0, 0), KEY_LIGHT_ROTATION),
        {"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}]}


def bone_look(name):
    """The bone's mesh: it hangs `length` down from the bone (up for a negative length), a capsule's
    rounded ends reaching a little past the joints so the limb reads as one piece."""
    width, length, color = LOOKS[name]
    mesh, depth, forward = SHAPES.get(name, ("meshes/capsule", 1, 0))
    centre = (0, -length / 2, forward)
    span = abs(length)
    if mesh == "meshes/capsule":
        size = (width, (span + 0.6 * width) / 2, width * depth)
    elif mesh == "meshes/sphere":
        size = (width, max(span, width) * 1.05, width * depth)
    else:
        size = (width, span, width * depth)
    return mesh_shape("Look", mesh, size, color, centre)


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def bone_tree(name):
    parent, at = BONES[name]
    parent_at = BONES[parent][1] if parent in BONES else (0, 0, 0)
    children = [bone_look(name)]
    if name == "Head":
        for side, x in (("Eye L", -0.08), ("Eye R", 0.08)):
            children.append({"name": side, "components": [transform((x, 0.2, -0.14))],
                             "children": [mesh_shape("Look", "meshes/sphere", (0.06, 0.07, 0.05), EYE)]})
    children += [bone_tree(child) for child, (p, _) in BONES.items() if p == name]
    return {"name": name, "components": [transform(sub(at, parent_at), component_id=BONE_ID[name])],
            "children": children}


EFFECTORS = ["Body", "LeftShoulder", "RightShoulder", "LeftThigh", "RightThigh", "LeftHand", "RightHand",
             "LeftFoot", "RightFoot"]


def character(guided=None):
    """The rig. Given the effectors its guide points steer, it pins the other feet where they stand."""
    refs = {field: {"ref": BONE_ID[bone]} for field, bone in REFERENCES.items()}
    refs["root"] = {"ref": CHARACTER_IK + 1}
    refs["spine"] = [{"ref": BONE_ID["Spine"]}]
    effectors = []
    for name in EFFECTORS:
        if guided is not None and name.endswith("Foot") and name not in guided:
            effectors.append({"position": list(BONES[name][1]), "positionWeight": 1})
        else:
            effectors.append({})
    # No limb moves its first bone out of its socket to reach further (reach 0): the bones are rigid
    # blocks, so a shoulder or hip that moved would show the limb torn off the body.
    chains = [{"reach": 0} for _ in range(4)]
    return {"name": "Character", "components": [
        transform((0, 0, 0), component_id=CHARACTER_IK + 1),
        {"type": "FullBodyIK", "id": CHARACTER_IK, "fields": {
            "references": refs, "solver": {"effectors": effectors, "chains": chains}}}],
        "children": [bone_tree("Pelvis")]}


def animated(rig):
    """The rig with an (empty) animator on its root, by which the camera finds the character."""
    rig["components"].append({"type": "Animator"})
    return rig


# Once the pose is solved the camera closes in on the character's hands, feet and head.
LIMB_FRAMING = {"name": "Frame Limbs", "components": [
    {"type": "AssignAllActiveAnimatorLimbsToCameraMultiTarget", "fields": {
        "leftFootLimbName": "LeftFoot", "rightFootLimbName": "RightFoot", "leftHandLimbName": "LeftHand",
        "rightHandLimbName": "RightHand", "headName": "Head", "includeHead": True}}]}


def rotation_about_z(degrees):
    half = math.radians(degrees) / 2
    return (0, 0, math.sin(half), math.cos(half))


def guide_point(guide, index):
    effector = guide["effector"]
    start = BONES[BONE_OF_EFFECTOR[effector]][1]
    fields = {"ik": {"ref": CHARACTER_IK}, "effectorType": effector, "controlPoint": {"ref": 301 + 2 * index}}
    fields.update(guide.get("fields", {}))
    point = {"name": effector + " Guide", "components": [
        transform((0, 0, 0)), {"type": "IKGuidePoint", "id": 300 + 2 * index, "fields": fields}],
        "children": [{"name": "Control Point", "components": [transform((0, 0, 0), component_id=301 + 2 * index)]}]}
    if guide.get("line"):
        # The foot slides along a line from its bone towards its goal; the guide point ends the line there.
        d = sub(guide["goal"], start)
        angle = math.degrees(math.atan2(d[1], d[0]))
        return {"name": effector + " Line", "components": [
            transform(start, rotation_about_z(angle)),
            {"type": "TouchLine", "fields": {"sideMovementToleranceScale": 0.3}}], "children": [point]}
    return point


def goal(guide):
    return {"name": guide["effector"] + " Goal", "components": [transform(guide["goal"])],
            "children": [star_shape("Look", 0.3)]}


def level(spec):
    frames = [(-1.7, -0.3), (1.7, -0.3), (-1.7, 2.5), (1.7, 2.5)]
    puzzle = [
        # The provider measures against the cache below it.
        {"name": "Progress", "components": [
            {"type": "IKProgressProvider", "id": PROVIDER, "fields": {"orientationCache": {"ref": CACHE}}}],
         "children": [{"name": "Target Pose", "components": [
             {"type": "IKBoneOrientationCache", "id": CACHE, "fields": {"ik": {"ref": CHARACTER_IK}}}]}]},
        animated(character([g["effector"] for g in spec["guides"]])),
        {"name": "Goals", "children": [goal(g) for g in spec["guides"]]},
        {"name": "Plane", "components": [transform((0, 0, 0)), {"type": "TouchPlane"}],
         "children": [guide_point(g, i) for i, g in enumerate(spec["guides"])]},
    ]
    puzzle += spec.get("extra", [])
    return {
        "name": spec["name"],
        "components": [{"type": "IKLevel", "id": LEVEL}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            key_light(),
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "cameraGameObjects": [{"ref": 900 + i} for i in range(len(frames))],
                "paddingLeft": 0.2, "paddingRight": 0.2, "paddingUp": 0.2, "paddingDown": 0.2,
                "moveSmoothTime": 0.1, "assignOnStart": True, "orientCameraImmediatelyWhenAssigned": True}}]},
            {"name": "Frame", "children": [
                {"name": "Frame %d" % i, "id": 900 + i, "components": [transform((x, y, 0))]}
                for i, (x, y) in enumerate(frames)]},
            stage(12),
            {"name": "Board", "components": [{"type": "Canvas", "fields": {
                "sortingOrder": 1, "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand", "referenceResolution": [540, 960]}}],
             "children": [{"name": "Title", "components": [
                 {"type": "RectTransform", "fields": {
                     "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                     "sizeDelta": [500, 80], "anchoredPosition": [0, -120]}},
                 {"type": "Text", "fields": {
                     "text": spec["title"], "font": "DejaVuSans-Bold", "fontSize": 30,
                     "alignment": "MiddleCenter", "horizontalOverflow": "Wrap",
                     "color": [0.16, 0.2, 0.35, 1], "raycastTarget": False}}]}]},
            {"name": "Puzzle", "components": [
                {"type": "ProgressProviderContainer", "fields": {"progressProvider": {"ref": PROVIDER}}}],
             "children": puzzle},
            {"name": "Play", "components": [{"type": "GuideCutScene", "id": CUT_SCENE, "fields": {
                "progressProvider": {"ref": PROVIDER}, "progressToFinish": 0.2, "next": {"ref": DONE}}}]},
            {"name": "Done", "active": False, "components": [{"type": "CutScene", "id": DONE, "fields": {
                "activationListeners": [{"target": {"ref": LEVEL}, "operation": "finishLevelWithSuccess"}]}}],
             "children": [LIMB_FRAMING]},
        ],
    }


WALL_X = 1.0
LEVELS = [
    {"name": "IKWave", "file": "ik_wave", "title": "Raise the hand to the star",
     "guides": [{"effector": "LeftHand", "goal": (0.74, 1.5, 0)}]},
    {"name": "IKStep", "file": "ik_step", "title": "Lift the foot onto the step",
     "guides": [{"effector": "LeftFoot", "goal": (0.5, 0.4, 0), "line": True,
                 "fields": {"avoidGoingBeyondLineStart": True, "avoidGoingBeyondLineEnd": True}}],
     "extra": [{"name": "Step", "components": [transform((0.62, 0.18, 0.2))],
                "children": [mesh_shape("Look", "meshes/rounded_box", (0.5, 0.36, 0.4), WALL)]}]},
    {"name": "IKLean", "file": "ik_lean", "title": "Lean towards the wall",
     "guides": [{"effector": "Body", "goal": (0.3, 0.9, 0), "fields": {"boundaryRadius": 0.45}}],
     "extra": [{"name": "Wall", "layer": 12, "components": [
         transform((WALL_X + 0.2, 1.2, 0)), {"type": "BoxCollider", "fields": {"size": [0.4, 2.4, 1]}}],
         "children": [mesh_shape("Look", "meshes/rounded_box", (0.4, 2.4, 0.5), WALL)]}]},
]


def level_list(name, files):
    """A level list of the given level files (names under levels/, without ".json"), in order."""
    return {"name": name, "components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "Level %d" % (i + 1), "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/" + file}}]}
        for i, file in enumerate(files)]}


def write(name, document):
    (HERE / (name + ".json")).write_text(json.dumps(document, indent=2) + "\n")


if __name__ == "__main__":
    for spec in LEVELS:
        write(spec["file"], level(spec))
    write("ik_levels", level_list("IKLevels", [spec["file"] for spec in LEVELS]))
