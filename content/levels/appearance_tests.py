#!/usr/bin/env python3
"""Writes the appearance test level levels/appearance_test.json and its list levels/appearance_tests.json
beside this script.

An IK level with two placeholders of the code-made test character (characters/test_rig), dressed by the
appearance customizations: the left one is a foe, its trousers in the style's danger colour (the first
renderer below its rig), its ragdoll on the "EnemyCharacter" layer and its renderers receiving no shadows;
the right one carries an effect at its right hand that spawns confetti every three seconds. Nothing to
play yet: it loads and stands. The output is stable.
"""
from character_tests import placeholder, single_level_list, stage_level, transform, write

DANGER = [0.949, 0.373, 0.361, 1]  # content/style.md: danger #F25F5C


def level():
    return stage_level("AppearanceTest", [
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
    ])

def level_list():
    return single_level_list("AppearanceTests", "appearance_test")

if __name__ == "__main__":
    write("appearance_test.json", level())
    write("appearance_tests.json", level_list())
