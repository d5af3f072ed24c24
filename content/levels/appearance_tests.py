#!/usr/bin/env python3
"""Writes the appearance test level levels/appearance_test.json and its list levels/appearance_tests.json
beside this script.

An IK level with two placeholders of the code-made test character (characters/test_rig), dressed by the
appearance customizations: the left one is a foe, its trousers in the style's danger colour (the first
renderer below its rig), its ragdoll on the "EnemyCharacter" layer and its renderers receiving no shadows;
the right one carries an effect at its right hand that spawns confetti every three seconds. Nothing to
play yet: it loads and stands. The output is stable.
"""
from character_tests import BACKDROP, FLOOR, placeholder, quad, transform, write

DANGER = [0.949, 0.373, 0.361, 1]  # content/style.md: danger #F25F5C


def level():
    frames = [[-1.8, -0.3], [1.8, -0.3], [-1.8, 2.3], [1.8, 2.3]]
    return {
        "name": "AppearanceTest",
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
                quad("Floor", [0.0, -0.75, 0.0], [12.0, 1.5, 1.0], FLOOR)]},
            {"name": "Characters", "components": [transform()], "children": [
                placeholder("StickerCharacterPlaceholder-test_rig", -0.9, [
                    {"type": "SetRendererMaterialCustomization", "fields": {
                        "material": {"name": "Foe Trousers", "shader": "Standard", "color": DANGER}}},
                    {"type": "StickerEnemyCustomization"},
                    {"type": "StickerDoNotReceiveShadowsCharacterCustomization"}]),
                placeholder("StickerCharacterPlaceholder-test_rig", 0.9, [], children=[
                    {"id": 950, "name": "Sparkles", "components": [
                        transform(),
                        {"type": "SpawnEffectAtBodyCharacterCustomization", "fields": {
                            "attachment": {"ref": 950}, "bone": "RightHand",
                            "model": {"asset": "config/confetti"}, "scaleMultiplier": 1.0,
                            "multiSpawnPeriod": 3.0}}]}]),
            ]},
        ],
    }


def level_list():
    return {"name": "AppearanceTests", "components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "Level 1", "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/appearance_test"}}]}]}


if __name__ == "__main__":
    write("appearance_test.json", level())
    write("appearance_tests.json", level_list())
