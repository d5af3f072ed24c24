#!/usr/bin/env python3
"""Writes the character levels of the other handles, levels/ik_held_pull.json, ik_chain_bend.json,
ik_head_turn.json and ik_lift_together.json, and their list levels/ik_variant_levels.json beside this
script. They stand the biped rig of ik_levels.py (imported from beside this script) in a stage of their own:

- a held hand that reaches for the finger only while it is down and pulls its character towards a flag;
- a lamp of five bones bent by its tip (a FABRIK chain) until its light reaches the character;
- a head turned towards a marker (the level allows its completion a moment after the start);
- both hands lifting one box with one handle, measured by an IK progress provider.
The output is stable.
"""
from ik_levels import (BONES, BONE_ID, CHARACTER_IK, GOAL, transform, character, level_list, write, key_light,
                       mesh_shape, stage, star_shape)

LAMP = [0.45, 0.47, 0.55, 1]
LIGHT = [1.0, 0.95, 0.6, 1]
BOX = [0.72, 0.5, 0.3, 1]
FLAG = [0.9, 0.3, 0.3, 1]
POLE = [0.5, 0.42, 0.36, 1]

LEVEL = 1
GUIDE = 300
CONTROL = 301
MEASURE = 700
PROGRESS = 701
CUT_SCENE = 800
DONE = 801
TARGET = 400


def frames(left, right, down, up):
    corners = [(left, down), (right, down), (left, up), (right, up)]
    return [{"name": "Frame %d" % i, "id": 900 + i, "components": [transform((x, y, 0))]}
            for i, (x, y) in enumerate(corners)]


def control_point(children=()):
    return {"name": "Control Point", "components": [transform((0, 0, 0), component_id=CONTROL)],
            "children": list(children)}


def marker(name, at, children):
    """The level's one goal marker (its transform is TARGET)."""
    return {"name": name, "components": [transform(at, component_id=TARGET)], "children": children}


def flag(size):
    """A pennant on a pole, the pole's foot `size` below the marker and the cloth at its top."""
    return [mesh_shape("Pole", "meshes/cylinder", (0.05, size, 0.05), POLE, (-0.12, -size * 0.2, 0)),
            mesh_shape("Look", "meshes/rounded_box", (size * 0.8, size * 0.5, 0.04), FLAG,
                       (-0.12 + size * 0.4, size * 0.55, 0))]


def level(name, title, corners, puzzle, progress_ref):
    return {
        "name": name,
        "components": [{"type": "IKLevel", "id": LEVEL}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            key_light(),
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "cameraGameObjects": [{"ref": 900 + i} for i in range(4)],
                "paddingLeft": 0.2, "paddingRight": 0.2, "paddingUp": 0.2, "paddingDown": 0.2,
                "moveSmoothTime": 0.1, "assignOnStart": True, "orientCameraImmediatelyWhenAssigned": True}}]},
            {"name": "Frame", "children": frames(*corners)},
            stage(14),
            {"name": "Board", "components": [{"type": "Canvas", "fields": {
                "sortingOrder": 1, "scaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand", "referenceResolution": [540, 960]}}],
             "children": [{"name": "Title", "components": [
                 {"type": "RectTransform", "fields": {
                     "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                     "sizeDelta": [500, 80], "anchoredPosition": [0, -120]}},
                 {"type": "Text", "fields": {
                     "text": title, "font": "DejaVuSans-Bold", "fontSize": 30,
                     "alignment": "MiddleCenter", "horizontalOverflow": "Wrap",
                     "color": [0.16, 0.2, 0.35, 1], "raycastTarget": False}}]}]},
            {"name": "Puzzle", "children": puzzle},
            {"name": "Play", "components": [{"type": "GuideCutScene", "id": CUT_SCENE, "fields": {
                "progressProvider": {"ref": progress_ref}, "progressToFinish": 0.2, "next": {"ref": DONE}}}]},
            {"name": "Done", "active": False, "components": [{"type": "CutScene", "id": DONE, "fields": {
                "activationListeners": [{"target": {"ref": LEVEL}, "operation": "finishLevelWithSuccess"}]}}]},
        ],
    }


def completed_guide_point():
    return {"name": "Progress", "components": [
        {"type": "AutocompletedGuidePointsProgressProvider", "id": PROGRESS,
         "fields": {"guidePoints": [{"ref": GUIDE}]}}]}


def vicinity(moved_ref):
    return {"name": "Measure", "components": [
        {"type": "VicinityProgressProvider", "id": MEASURE,
         "fields": {"target": {"ref": TARGET}, "movedObject": {"ref": moved_ref}}}]}


def held_pull():
    hand = BONES["LeftHand"][1]
    guide = {"name": "LeftHand Guide", "components": [
        transform((0, 0, 0)),
        {"type": "HeldIKGuidePoint", "id": GUIDE, "fields": {
            "ik": {"ref": CHARACTER_IK}, "effectorType": "LeftHand", "controlPoint": {"ref": CONTROL},
            "weightFadeOutDuration": 0.3}},
        {"type": "VicinityGuidePointProgressProviderBehavior", "fields": {"progressProvider": {"ref": MEASURE}}}],
        "children": [control_point()]}
    puzzle = [
        character(),
        {"name": "Pull", "components": [{"type": "PullAnimatorUsingHeldIKGuidePoint", "fields": {
            "guidePoints": [{"ref": GUIDE}], "pulledAxis": [1, 0, 0], "requiredDistanceFromBoneToPull": 0.1,
            "pullingSpeed": 0.5}}]},
        marker("Flag", (hand[0] + 1.6, hand[1], 0), flag(0.3)),
        {"name": "Plane", "components": [transform((0, 0, 0)), {"type": "TouchPlane"}], "children": [guide]},
        vicinity(BONE_ID["LeftHand"]),
        completed_guide_point(),
    ]
    return level("IKHeldPull", "Pull him to the flag", (-1.4, 2.6, -0.3, 2.5), puzzle, PROGRESS)


LAMP_BASE = (1.3, 0.0, 0)
LAMP_BONE = 0.55
LAMP_IDS = [500 + i for i in range(5)]


def lamp_bone(i):
    at = (0, 0, 0) if i == 0 else (0, LAMP_BONE, 0)
    children = [mesh_shape("Look", "meshes/capsule", (0.1, (LAMP_BONE + 0.06) / 2, 0.1), LAMP,
                           (0, LAMP_BONE / 2, 0))] if i < 4 else [
        mesh_shape("Look", "meshes/sphere", (0.3, 0.22, 0.22), LIGHT)]
    if i < 4:
        children.append(lamp_bone(i + 1))
    node = {"name": "Lamp %d" % (i + 1), "components": [transform(at, component_id=LAMP_IDS[i])],
            "children": children}
    if i == 0:
        node["components"][0] = transform(LAMP_BASE, component_id=LAMP_IDS[0])
    return node


def chain_bend():
    guide = {"name": "Lamp Guide", "components": [
        transform((0, 0, 0)),
        {"type": "FABRIKGuidePoint", "id": GUIDE, "fields": {
            "fabrik": {"ref": 510}, "controlPoint": {"ref": CONTROL}, "autocompletionThreshold": 0.25}},
        {"type": "VicinityGuidePointProgressProviderBehavior", "fields": {"progressProvider": {"ref": MEASURE}}}],
        "children": [control_point()]}
    puzzle = [
        character(),
        lamp_bone(0),
        {"name": "FABRIK", "components": [
            transform(LAMP_BASE),
            {"type": "FABRIK", "id": 510, "fields": {"solver": {
                "bones": [{"transform": {"ref": i}} for i in LAMP_IDS], "ikPositionWeight": 0}}}]},
        marker("Glow", (0.45, 1.9, 0), [star_shape("Look", 0.3)]),
        {"name": "Plane", "components": [transform((0, 0, 0)), {"type": "TouchPlane"}], "children": [guide]},
        vicinity(LAMP_IDS[-1]),
        completed_guide_point(),
    ]
    return level("IKChainBend", "Bend the lamp to light his face", (-1.2, 2.2, -0.3, 2.5), puzzle, PROGRESS)


def head_turn():
    puzzle = [
        character(),
        {"name": "Head Target", "active": False, "components": [
            transform(BONES["Head"][1]),
            {"type": "HeadEffector", "id": 520, "fields": {"ik": {"ref": CHARACTER_IK}}}]},
        # Within a gentle bend of the spine (about 30 degrees), drawn in front of the shoulder it sits by: a star
        # beyond the head's reach had the whole torso swing over.
        marker("Look Here", (0.19, 1.67, 0), [mesh_shape("Look", "meshes/star", (0.24, 0.24, 0.24), GOAL, (0, 0, -0.3))]),
        {"name": "Plane", "components": [transform((0, 0, 0)), {"type": "TouchPlane"}], "children": [
            {"name": "Head Guide", "components": [
                transform((0, 0, 0)),
                {"type": "IKHeadGuidePoint", "id": GUIDE, "fields": {
                    "ik": {"ref": 520}, "controlPoint": {"ref": CONTROL},
                    "targetOrientation": {"ref": TARGET}, "boundaryRadius": 1}}],
             "children": [control_point()]}]},
        # The head may complete itself once the player has had a moment with it.
        {"name": "Allow Completion", "components": [
            {"type": "DelayedEnableGameObject", "fields": {"delay": 1, "gameObject": {"ref": 530}}}]},
        {"name": "Completion Allowed", "id": 530, "active": False, "components": [
            {"type": "TriggerEvent", "fields": {"listener": [
                {"target": {"ref": GUIDE}, "operation": "setAllowAutocomplete", "argument": True}]}}]},
        completed_guide_point(),
    ]
    return level("IKHeadTurn", "Turn his head to the star", (-1.7, 1.7, -0.3, 2.5), puzzle, PROGRESS)


def lift_together():
    lifted = {side: (BONES[side][1][0], 1.4, 0) for side in ("LeftHand", "RightHand")}
    puzzle = [
        character(),
        {"name": "Lift Measure", "components": [
            {"type": "IKProgressProvider", "id": PROGRESS, "fields": {
                "orientationCache": {"ref": 540}, "types": ["LeftHand", "RightHand"]}}], "children": [
            {"name": "Lifted Pose", "components": [
                {"type": "IKBoneOrientationCache", "id": 540, "fields": {"ik": {"ref": CHARACTER_IK}}}],
             "children": [
                 {"name": side, "components": [
                     transform(at),
                     {"type": "IKBoneOrientation", "fields": {"type": side, "ik": {"ref": CHARACTER_IK}}}],
                  "children": [star_shape("Look", 0.2)]}
                 for side, at in lifted.items()]}]},
        {"name": "Plane", "components": [transform((0, 0, 0)), {"type": "TouchPlane"}], "children": [
            {"name": "Hands Guide", "components": [
                transform((0, 0, 0)),
                {"type": "IKMultiGuidePoint", "id": GUIDE, "fields": {
                    "ik": {"ref": CHARACTER_IK}, "effectorTypes": ["LeftHand", "RightHand"],
                    "controlPoint": {"ref": CONTROL}, "boundaryRadius": 0.8}}],
             "children": [control_point([mesh_shape("Box", "meshes/rounded_box", (0.5, 0.32, 0.36), BOX,
                                                    (0, 0, -0.1))])]}]},
    ]
    return level("IKLiftTogether", "Lift the box with both hands", (-1.7, 1.7, -0.3, 2.5), puzzle, PROGRESS)


LEVELS = [("ik_held_pull", held_pull), ("ik_chain_bend", chain_bend), ("ik_head_turn", head_turn),
          ("ik_lift_together", lift_together)]


if __name__ == "__main__":
    for name, make in LEVELS:
        write(name, make())
    write("ik_variant_levels", level_list("IKVariantLevels", [name for name, _ in LEVELS]))
