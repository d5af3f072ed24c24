#!/usr/bin/env python3
"""Writes the character test level levels/character_ik_test.json and its list levels/character_tests.json
beside this script.

The level is an IK level with two character placeholders of the code-made test character
(characters/test_rig): one grows in (FadeIn) with its ragdoll held kinematic for a second, the other is
turned to face its neighbour (Orient, on an object of its own) and does nothing on a fist (FistEffect).
Playing it with guide points belongs to the guide-point levels; it loads and stands. The output is stable.
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

BACKDROP = [0.86, 0.93, 0.98, 1]
FLOOR = [0.55, 0.78, 0.45, 1]
MODEL = {"asset": "characters/test_rig"}


def transform(**fields):
    return {"type": "Transform", "fields": fields}


def quad(name, position, scale, colour, **extra):
    """A flat coloured quad; `extra` adds object keys (an id, "active")."""
    return dict({"name": name, "components": [
        transform(localPosition=position, localScale=scale),
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/quad"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"color": colour, "name": name, "shader": "Unlit/Color"}]}}]}, **extra)


def placeholder(name, x, customizations, children=()):
    return {"name": name, "components": [transform(localPosition=[x, 0.0, 0.0]),
                                         {"type": "CharacterPlaceholder", "fields": {"model": MODEL}}]
            + customizations, "children": list(children)}


def stage_level(name, characters, props=(), top=2.3):
    """An IK level of the test characters, shared by the character test scripts: input, a key light, a
    camera framing the four corners round them (up to `top`), a backdrop and a floor with `props` on the
    stage, and the `characters`."""
    frames = [[-1.8, -0.3], [1.8, -0.3], [-1.8, top], [1.8, top]]
    return {
        "name": name,
        "components": [{"type": "IKLevel"}],
        "children": [
            {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
            {"name": "Key Light", "components": [
                transform(localRotation=[0.29611182, 0.16560662, -0.052202087, 0.93923753]), {"type": "Light"}]},
            {"name": "Camera", "components": [{"type": "CameraMultiTargetDefinition", "fields": {
                "assignOnStart": True, "cameraGameObjects": [{"ref": 900 + i} for i in range(len(frames))],
                "moveSmoothTime": 0.1, "orientCameraImmediatelyWhenAssigned": True,
                "paddingDown": 0.2, "paddingLeft": 0.2, "paddingRight": 0.2, "paddingUp": 0.2}}]},
            {"name": "Frame", "children": [
                {"id": 900 + i, "name": f"Frame {i}", "components": [transform(localPosition=[x, y, 0.0])]}
                for i, (x, y) in enumerate(frames)]},
            {"name": "Stage", "components": [transform()], "children": [
                quad("Backdrop", [0.0, 1.0, 0.01], [12.0, 12.0, 1.0], BACKDROP),
                quad("Floor", [0.0, -0.75, 0.0], [12.0, 1.5, 1.0], FLOOR)] + list(props)},
            {"name": "Characters", "components": [transform()], "children": list(characters)},
        ],
    }


def single_level_list(name, template):
    """A level list of the one level levels/<template>."""
    return {"name": name, "components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "Level 1", "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/" + template}}]}]}


def level():
    return stage_level("CharacterIKTest", [
        placeholder("StickerCharacterPlaceholder-test_rig", -0.9, [
            {"type": "FadeInCharacterCustomization"},
            {"type": "KinematicPuppetCharacterCustomization", "fields": {"duration": 1.0}}]),
        placeholder("StickerCharacterPlaceholder-test_rig", 0.9, [
            {"type": "FistEffectCharacterCustomization"}], children=[
            {"name": "Face Left", "components": [
                transform(localRotation=[0.0, -0.25881904, 0.0, 0.96592583]),
                {"type": "OrientCharacterCustomization"}]}]),
    ])


def level_list():
    return single_level_list("CharacterTests", "character_ik_test")


def write(name, data):
    (HERE / name).write_text(json.dumps(data, indent=2) + "\n")


if __name__ == "__main__":
    write("character_ik_test.json", level())
    write("character_tests.json", level_list())
