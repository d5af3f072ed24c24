#!/usr/bin/env python3
"""Writes the character physics test level levels/character_physics_test.json and its list
levels/character_physics_tests.json beside this script.

An IK level with two placeholders of the code-made test character (characters/test_rig) holding hands:
the left one steps over so that its right hand meets the right one's left hand, where a springy joint
holds them (PinCharacterBones, both hands on the layer "InvisibleToEverything"); its ragdoll takes the
soft full-pin preset, its left arm is heavier and its feet follow the animation fully; a contact between the two
lights a marker above them. The right one goes physical while its body parts touch each other, plays a
sound on touching its neighbour and its head is pushed up a little from 2 s to 10 s. Nothing to play: it
loads and stands, with no error. The output is stable.
"""
import json
import pathlib

from character_tests import BACKDROP, FLOOR, quad, transform

HERE = pathlib.Path(__file__).resolve().parent

MODEL = {"asset": "characters/test_rig"}
MARKER = [1.0, 0.788, 0.2, 1]  # the style's gold (#FFC933)
LEFT, RIGHT, SPARK = 501, 502, 503


def placeholder(name, ident, x, customizations):
    return {"name": name, "components": [
        transform(localPosition=[x, 0.0, 0.0]),
        {"type": "CharacterPlaceholder", "id": ident, "fields": {"model": MODEL}}] + customizations}


def level():
    frames = [[-1.8, -0.3], [1.8, -0.3], [-1.8, 2.5], [1.8, 2.5]]
    spark = quad("Marker", [0.0, 2.2, -0.01], [0.25, 0.25, 1.0], MARKER)
    spark["id"] = SPARK
    spark["active"] = False
    return {
        "name": "CharacterPhysicsTest",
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
                spark]},
            {"name": "Characters", "components": [transform()], "children": [
                placeholder("StickerCharacterPlaceholder-test_rig", LEFT, -1.1, [
                    {"type": "RagdollCharacterCustomization", "fields": {"commonType": "SoftFullPin"}},
                    {"type": "HeavifyLimbCharacterCustomization", "fields": {"bone": "LeftHand", "factor": 2.0}},
                    {"type": "SetPuppetMuscleWeightCharacterCustomization", "fields": {
                        "bones": ["LeftFoot", "RightFoot"], "weight": 1.0}},
                    {"type": "PinCharacterBonesCharacterCustomization", "fields": {
                        "otherPlaceholder": {"ref": RIGHT}, "bone": "RightHand", "otherBone": "LeftHand",
                        "limit": 0.05}},
                    {"type": "EnableObjectCollisionTrackerCharacterCustomization", "fields": {
                        "other": {"ref": RIGHT}, "objects": [{"ref": SPARK}]}}]),
                placeholder("StickerCharacterPlaceholder-test_rig", RIGHT, 0.9, [
                    {"type": "PuppetOnCollisionCharacterCustomization", "fields": {"mappingWeight": 1.0}},
                    {"type": "PlaySoundOnCollisionCharacterCustomization", "fields": {
                        "other": {"ref": LEFT}, "whileMoving": False}},
                    {"type": "ApplyConstantForceToBoneCharacterCustomization", "fields": {
                        "bone": "Head", "force": [0.0, 5.0, 0.0]}}]),
            ]},
        ],
    }


def level_list():
    return {"name": "CharacterPhysicsTests", "components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "Level 1", "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/character_physics_test"}}]}]}


def write(name, data):
    (HERE / name).write_text(json.dumps(data, indent=2) + "\n")


if __name__ == "__main__":
    write("character_physics_test.json", level())
    write("character_physics_tests.json", level_list())
