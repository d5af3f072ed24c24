#!/usr/bin/env python3
"""Writes levels/main_road.json beside this script: the game's level sequence, the families' own levels in
the order a player meets them.

Each family starts with the level that teaches it, its easiest levels first, and no family comes twice in a
row: the chain and chat levels are the story beats between the puzzles; the road-sorting levels are the
road level template at its tutorials, then its cities (a city that needs a new vehicle introduces it first,
a bonus level at the same place); the hexagon levels are the family's boards in order. A level of a family
with a sequence of its own names its place there (familyLevelIndex: the road family's tutorial 3, the
hexagon family's board 5); the others are the family's level templates as they are.

The coin levels (a win paid through a multiplier, three wins that fill a gift) and the car roads stand
between the later cities and boards. The runner levels come after the last city and board; the sideways-drag levels and then the physics puzzles come last before the
finale. After the last level the road starts over from its first (the level structure's loop), the numbers going
on. Run it after changing the order: python3 content/levels/main_road.py
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def story(template):
    return {"levelPrefabPath": "levels/" + template}


def road(place):
    return {"levelPrefabPath": "roadsort/road_level", "familyLevelIndex": place}


def car_road(level):
    return {"levelPrefabPath": "levels/car_road_tests/level_%d" % level}


def hexa(board):
    return {"levelPrefabPath": "hexa/level", "familyLevelIndex": board}


ROAD = [
    story("chain_welcome"),     # the story opens
    road(1),                    # first road tutorial: one road
    story("guide_basket"),      # first guide point
    road(2),
    story("ik_wave"),           # first posed character: one hand
    hexa(1),                    # first hexagon board
    story("speech_chat"),       # the first chat
    road(3),
    story("guide_lever"),
    hexa(2),
    story("ik_step"),           # a foot
    road(4),
    story("ik_held_pull"),      # a held hand
    hexa(3),
    story("guide_apples"),
    road(5),                    # the last tutorial
    story("chain_stars"),       # the story's middle
    story("ik_lean"),           # both hands
    hexa(4),
    road(6),                    # the first city
    story("ik_chain_bend"),
    story("speech_bubble"),     # the second chat
    hexa(5),
    story("guide_bell"),
    road(7),                    # the police car's city: its introduction first
    story("ik_head_turn"),
    story("coin_bar"),          # a win that pays coins through the bar multiplier
    hexa(6),
    road(8),                    # the next vehicle's city
    story("ik_lift_together"),  # two hands at once
    car_road(1),                # the car roads: one entrance to its exit
    hexa(7),
    story("coin_dial"),         # the dial multiplier, its coins flying to the balance
    road(9),                    # the fourth city
    hexa(8),
    car_road(4),                # a bus stop on the way
    story("coin_gift_1"),       # a gift filled a third of the way by each of three wins
    road(10),
    hexa(9),
    car_road(2),                # two entrances
    story("coin_gift_2"),
    road(11),
    hexa(10),
    car_road(3),                # a stop sign where the roads cross
    story("coin_gift_3"),       # the gift revealed
    road(12),
    hexa(11),
    story("spline_road_test"),  # a road bent by dragging its handles while the cars stream along it
    road(13),
    story("runner_dash"),       # a runner steered by taps and drags
    story("runner_home"),
    story("drag_cart"),         # the finger alone: a sideways drag slides the cart
    story("drag_boat"),
    story("drag_kite"),
    story("ravad_book"),        # physics: an object dragged on a spring round its obstacles
    story("ravad_pen"),
    story("ravad_sign"),
    story("ravad_arm"),         # a jointed arm bent by its tip
    story("grid_puzzle_tests/house_plan"),       # shapes dragged into the rooms of a house plan
    story("grid_puzzle_tests/block_placement"),  # blocks lifted over a board
    story("chain_finale"),      # the story's end before the road starts over
]


def main():
    children = []
    for number, fields in enumerate(ROAD, start=1):
        children.append({"name": "Level %d" % number,
                         "components": [{"type": "LevelDefinition", "fields": fields}]})
    road_list = {"name": "MainRoad", "components": [{"type": "LevelDefinitionList"}], "children": children}
    (HERE / "main_road.json").write_text(json.dumps(road_list, indent=2) + "\n")


if __name__ == "__main__":
    main()
