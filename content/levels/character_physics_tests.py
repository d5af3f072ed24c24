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
from character_tests import quad, single_level_list, stage_level, transform, write

MODEL = {"asset": "characters/test_rig"}
MARKER = [1.0, 0.788, 0.2, 1]  # the style's gold (#FFC933)
LEFT, RIGHT, SPARK = 501, 502, 503


def placeholder(name, ident, x, customizations):
    return {"name": name, "components": [
        transform(localPosition=[x, 0.0, 0.0]),
        {"type": "CharacterPlaceholder", "id": ident, "fields": {"model": MODEL}}] + customizations}


def level():
    marker = quad("Marker", [0.0, 2.2, -0.01], [0.25, 0.25, 1.0], MARKER, id=SPARK, active=False)
    return stage_level("CharacterPhysicsTest", [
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
    ], props=[marker], top=2.5)

def level_list():
    return single_level_list("CharacterPhysicsTests", "character_physics_test")

if __name__ == "__main__":
    write("character_physics_test.json", level())
    write("character_physics_tests.json", level_list())
