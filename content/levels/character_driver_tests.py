#!/usr/bin/env python3
"""Writes the character monitor test level levels/character_driver_test.json and its list
levels/character_driver_tests.json beside this script.

The level is an IK level with two placeholders of the code-made test character (characters/test_rig):
the left one keeps looking at the right one's head, watches the screen (it stays in view) and lights a
glow beside it through a vicinity switch; the right one talks with short nods for ever and shows a spark
once its hips are close to the left one's. Nothing to play: it loads and stands. The output is stable.
"""
from character_tests import quad, single_level_list, stage_level, transform, write

GLOW = [1.0, 0.85, 0.35, 1]
SPARK = [0.98, 0.45, 0.35, 1]
MODEL = {"asset": "characters/test_rig"}
LEFT, RIGHT, GLOW_ID, SPARK_ID = 501, 502, 601, 602


def placeholder(component_id, x, customizations):
    return {"name": "StickerCharacterPlaceholder-test_rig", "components": [
        transform(localPosition=[x, 0.0, 0.0]),
        {"type": "CharacterPlaceholder", "id": component_id, "fields": {"model": MODEL}}] + customizations}


def level():
    return stage_level("CharacterDriverTest", [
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
    ], props=[
        quad("Glow", [-1.6, 1.9, -0.01], [0.35, 0.35, 1.0], GLOW, id=GLOW_ID, active=False),
        quad("Spark", [1.6, 1.9, -0.01], [0.35, 0.35, 1.0], SPARK, id=SPARK_ID, active=False)])


def level_list():
    return single_level_list("CharacterDriverTests", "character_driver_test")

if __name__ == "__main__":
    write("character_driver_test.json", level())
    write("character_driver_tests.json", level_list())
