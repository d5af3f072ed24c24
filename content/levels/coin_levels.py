#!/usr/bin/env python3
"""Writes the coin levels beside this script: short tap levels won into a level-complete screen that pays
coins through a multiplier (the bar, then the dial), then three whose screen fills the progress towards a
gift by one step each (the third reveals it), and their list levels/coin_levels.

Each level is the tap level (levels/tap_to_complete) under its own name, carrying the screen it is won
into. Run it after changing them: python3 content/levels/coin_levels.py
"""
import copy
import json

from level_lists import HERE, write_levels

LEVELS = [
    {"file": "coin_bar", "name": "CoinBar", "screen": "templates/ui/level_complete_bar"},
    {"file": "coin_dial", "name": "CoinDial", "screen": "templates/ui/level_complete_dial"},
] + [{"file": "coin_gift_%d" % step, "name": "CoinGift%d" % step, "screen": "templates/ui/level_complete_progress"}
     for step in (1, 2, 3)]

TAP_LEVEL = json.loads((HERE / "tap_to_complete.json").read_text())


def make(spec):
    level = copy.deepcopy(TAP_LEVEL)
    level["name"] = spec["name"]
    level["components"].append(
        {"type": "LevelCompleteScreenChoice", "fields": {"levelCompleteUi": {"asset": spec["screen"]}}})
    return level


if __name__ == "__main__":
    write_levels(LEVELS, make, "CoinLevels", "coin_levels")
