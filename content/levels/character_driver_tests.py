#!/usr/bin/env python3
"""Writes the character monitor test level levels/character_driver_test.json and its list
levels/character_driver_tests.json beside this script.

The level is an IK level with two placeholders of the code-made test character (characters/test_rig):
the left one keeps looking at the right one's head, watches the screen (it stays in view) and lights a
glow beside it through a vicinity switch; the right one talks with short nods for ever and shows a spark
once its hips are close to the left one's. Nothing to play: it loads and stands. The output is stable.
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

BACKDROP = [0.86, 0.93, 0.98, 1]
FLOOR = [0.55, 0.78, 0.45, 1]
GLOW = [1.0, 0.85, 0.35, 1]
SPARK = [0.98, 0.45, 0.35, 1]
MODEL = {"asset": "characters/test_rig"}
LEFT, RIGHT, GLOW_ID, SPARK_ID = 501, 502, 601, 602


def transform(**fields):
    return {"type": "Transform", "fields": fields}


def quad(name, position, scale, colour, **extra):
    return dict({"name": name, "components": [
        transform(localPosition=position, localScale=scale),
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/quad"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"color": colour, "name": name, "shader": "Unlit/Color"}]}}]}, **extra)


def placeholder(component_id, x, customizations):
    return {"name": "StickerCharacterPlaceholder-test_rig", "components": [
        transform(localPosition=[x, 0.0, 0.0]),
        {"type": "CharacterPlaceholder", "id": component_id, "fields": {"model": MODEL}}] + customizations}


def level():
    frames = [[-1.8, -0.3], [1.8, -0.3], [-1.8, 2.3], [1.8, 2.3]]
    return {
        "name": "CharacterDriverTest",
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
                quad("Floor", [0.0, -0.75, 0.0], [12.0, 1.5, 1.0], FLOOR),
                quad("Glow", [-1.6, 1.9, -0.01], [0.35, 0.35, 1.0], GLOW, id=GLOW_ID, active=False),
                quad("Spark", [1.6, 1.9, -0.01], [0.35, 0.35, 1.0], SPARK, id=SPARK_ID, active=False)]},
            {"name": "Characters", "components": [transform()], "children": [
                placeholder(LEFT, -0.9, [
                    {"type": "HeadKeepLookingAtTargetCustomization", "fields": {"other": {"ref": RIGHT}}},
                    {"type": "DestroyCharacterWhenOffScreenCustomization"},
                    {"type": "ManageEnableStateBasedOnCharacterVicinity", "fields": {
                        "other": {"ref": GLOW_ID}, "distance": 3.0,
                        "rules": [{"condition": "EnableWhenClose", "obj": {"ref": GLOW_ID}}]}}]),
                placeholder(RIGHT, 0.9, [
                    {"type": "HeadMovementEffectCharacterCustomization", "fields": {
                        "type": "TalkShort", "loop": True}},
                    {"type": "EnableObjectWhenCharacterBonesCloseCustomization", "fields": {
                        "other": {"ref": LEFT}, "requiredDistance": 2.5, "objects": [{"ref": SPARK_ID}]}}]),
            ]},
        ],
    }


def level_list():
    return {"name": "CharacterDriverTests", "components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "Level 1", "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/character_driver_test"}}]}]}


def write(name, data):
    (HERE / name).write_text(json.dumps(data, indent=2) + "\n")


if __name__ == "__main__":
    write("character_driver_test.json", level())
    write("character_driver_tests.json", level_list())
