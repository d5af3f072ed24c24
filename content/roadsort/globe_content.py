#!/usr/bin/env python3
"""Writes the globe menu's content: the globe model (a sphere of radius 7.25 with one anchor per city,
named after the city's name without spaces), the city marker, the arc between markers, the menu screen,
the menu level, the cloud cover its Play loads the city behind and the stored announced-city index.
Run from content/: python3 roadsort/globe_content.py"""
import json
import math
import os

RADIUS = 7.25
# Soft, bright colours under the menu camera's light: a clear sea against the road sky, fresh green land.
OCEAN = [0.27, 0.6, 0.88, 1]
LAND = [0.45, 0.79, 0.4, 1]
# The menu's camera paddings (world units round the framed point) are scaled by this, so a city's framing
# shows most of the globe's disc with the sky round it, in portrait and landscape alike.
FRAMING_SCALE = 4
# The camera looks at a city from this many degrees below straight on, so its flag stands up on screen
# and the marker sits just above the middle of the disc.
VIEW_PITCH = -15
FIELD_OF_VIEW = 60
# The city framing's narrow side, 2 * 2 * FRAMING_SCALE world units, spans the 540 reference pixels: one
# reference pixel in world units, so a world-space label of N canvas units looks N reference pixels tall.
WORLD_PER_REFERENCE_PIXEL = round(2 * 2 * FRAMING_SCALE / 540, 5)
# A heading on the 540 x 960 reference in the title font, white on a dark rim, shrunk to fit its box.
TITLE_FONT = "Comfortaa-Bold|DejaVuSans-Bold"
NAME_SIZE = 56
NAME_BOX = [480, 90]
# The rim is the palette's ink (#2B3147), so the white name reads on the sea, the land and the sky.
NAME_RIM = [0.169, 0.192, 0.278, 1]
# The cities in the order of the road scene's cityDefinitions, at (latitude, longitude) in degrees.
CITIES = [("Harborview", 10, 0), ("Ridgeford", 22, 25), ("Millbrook", 8, 50), ("Lakeshore", -12, 72)]
# Land as (latitude, longitude, spread in degrees): each patch is a cluster of flat discs lying on the
# sphere, the cities' coast first.
LAND_PATCHES = [(12, 6, 9), (20, 28, 8), (4, 46, 8), (-10, 70, 8), (35, -40, 10), (-30, 150, 12),
                (50, 110, 9), (-40, -80, 8)]
# A disc no wider than this stays within 0.09 of the curved surface across its face.
DISC_DIAMETERS = (2.2, 1.8, 2.0, 1.6, 2.1, 1.9)


def direction(lat, lon):
    p, l = math.radians(lat), math.radians(lon)
    return [math.cos(p) * math.sin(l), math.sin(p), math.cos(p) * math.cos(l)]


def outward(lat, lon):
    # The rotation whose forward is the outward direction: yaw by the longitude, then pitch up by the
    # latitude (x, y, z, w).
    hy, hx = math.radians(lon) / 2, math.radians(-lat) / 2
    qy = (0, math.sin(hy), 0, math.cos(hy))
    qx = (math.sin(hx), 0, 0, math.cos(hx))
    x1, y1, z1, w1 = qy
    x2, y2, z2, w2 = qx
    return [round(v, 6) for v in (w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2, w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
                                  w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2, w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2)]


def transform(position=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1)):
    return {"type": "Transform", "fields": {"localPosition": [round(v, 6) for v in position],
                                            "localRotation": list(rotation), "localScale": list(scale)}}


def mesh(name, asset, color, position=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1)):
    return {"name": name, "components": [
        transform(position, rotation, scale),
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": asset}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"name": name, "shader": "Standard", "color": color}]}}]}


def compose(a, b):
    x1, y1, z1, w1 = a
    x2, y2, z2, w2 = b
    return [round(v, 6) for v in (w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2, w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
                                  w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2, w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2)]


# Turns the cylinder's axis (y) onto the forward axis (z).
Y_TO_Z = (0.7071068, 0, 0, 0.7071068)


def land_discs(index, lat, lon, spread):
    # A centre disc and a ring round it at angles and distances that vary from patch to patch; each disc
    # is the top of a bevelled cylinder whose axis points outward, 0.09 above the sea at its centre, the
    # rest of it inside the globe. Scaled alike on every axis, so its normals stay true and the land
    # shades like the sea it lies on.
    discs = [(lat, lon)]
    ring = 5 + index % 3
    for k in range(ring):
        angle = math.radians(360 * k / ring + 37 * index)
        reach = spread * (0.55 + 0.35 * ((index + k) % 3) / 2)
        discs.append((lat + reach * math.sin(angle), lon + reach * math.cos(angle) / max(0.3, math.cos(math.radians(lat)))))
    parts = []
    for k, (la, lo) in enumerate(discs):
        size = DISC_DIAMETERS[(index + k) % len(DISC_DIAMETERS)]
        d = direction(la, lo)
        parts.append(mesh("Land %d.%d" % (index + 1, k + 1), "meshes/cylinder", LAND,
                          [v * (RADIUS + 0.09 - size) for v in d], compose(outward(la, lo), Y_TO_Z), (size,) * 3))
    return parts


def globe_model(globe_id):
    children = [mesh("Ocean", "meshes/sphere", OCEAN, scale=(2 * RADIUS,) * 3)]
    for i, (lat, lon, spread) in enumerate(LAND_PATCHES):
        children.extend(land_discs(i, lat, lon, spread))
    anchors = {"name": "Anchors", "children": [
        {"name": name.replace(" ", ""), "components": [transform([v * RADIUS for v in direction(lat, lon)],
                                                                 outward(lat, lon))]}
        for name, lat, lon in CITIES]}
    children.append(anchors)
    return {"name": "Globe", "components": [{"type": "RoadSort.Globe", "id": globe_id,
                                             "fields": {"radius": RADIUS}}], "children": children}


def marker():
    return {"name": "GlobePoint", "components": [
        {"type": "RoadSort.GlobePoint", "fields": {"distanceFromGlobe": 0.05, "flag": {"ref": 2}, "text": {"ref": 3}}}],
        "children": [
            # Sized to read at the city framing's distance.
            mesh("Dot", "meshes/sphere", [1, 1, 1, 1], scale=(0.8, 0.8, 0.24)),
            {"name": "Flag", "components": [{"type": "Transform", "id": 2}], "children": [
                mesh("Pole", "meshes/cylinder", [0.95, 0.95, 0.95, 1], (0, 0, 0.9), (0.7071068, 0, 0, 0.7071068),
                     (0.11, 0.9, 0.11)),
                mesh("Cloth", "meshes/rounded_box", [0.95, 0.36, 0.36, 1], (0.4, 0, 1.53), scale=(0.72, 0.09, 0.5))]},
            # A graphic is drawn only under a canvas: the name is a small world-space canvas of its own,
            # turned to face the camera by the marker. The canvas's rectangle places it on its parent, so
            # a plain anchor above the flag on screen holds it there.
            {"name": "Name Anchor", "components": [transform((0, 2.0, 1.2))], "children": [
                {"name": "Name", "components": [
                    transform(scale=(WORLD_PER_REFERENCE_PIXEL,) * 3),
                    {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingOrder": 10}},
                    {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                         "pivot": [0.5, 0.5], "sizeDelta": NAME_BOX}},
                    {"type": "Text", "id": 3, "fields": {"text": "", "font": TITLE_FONT, "fontSize": NAME_SIZE,
                                                         "resizeTextForBestFit": True, "resizeTextMinSize": 28,
                                                         "resizeTextMaxSize": NAME_SIZE,
                                                         "alignment": "MiddleCenter", "horizontalOverflow": "Overflow",
                                                         "color": [1, 1, 1, 1], "outlineWidth": 4,
                                                         "outlineColor": NAME_RIM}},
                    {"type": "StyledGraphic", "fields": {"palette": "road", "role": "onBackground"}}]}]}]}


def checkmark():
    # A green badge with a white tick, standing out from a passed city's marker (its forward is outward).
    white = [1, 1, 1, 1]
    return {"name": "GlobeCheckmark", "components": [{"type": "RoadSort.GlobeCheckmarkEffect"}], "children": [
        mesh("Badge", "meshes/sphere", [0.36, 0.75, 0.33, 1], (0, 0, 0.3), scale=(0.8, 0.8, 0.1)),
        mesh("Tick Short", "meshes/rounded_box", white, (-0.12, -0.05, 0.37), (0, 0, 0.3826834, 0.9238795),
             (0.22, 0.08, 0.04)),
        mesh("Tick Long", "meshes/rounded_box", white, (0.08, 0.03, 0.37), (0, 0, -0.4226183, 0.9063078),
             (0.4, 0.08, 0.04))]}


def arc():
    return {"name": "GlobePointConnection", "components": [
        {"type": "LineRenderer", "id": 2, "fields": {"style": {"widthMultiplier": 0.15}, "useWorldSpace": False,
                                                     "sharedMaterials": [{"name": "Globe Arc", "shader": "Unlit",
                                                                          "color": [1, 1, 1, 1]}]}},
        {"type": "RoadSort.GlobePointConnection", "fields": {"lineRenderer": {"ref": 2}, "height": 1,
                                                             "elevation": {"minimum": 0.05, "maximum": 1.2},
                                                             "elevationEase": "OutSine",
                                                             "distanceToTextureWidthRatio": 1}}]}


def menu_screen():
    return {"name": "RoadMenu", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 40, "scaleMode": "ScaleWithScreenSize",
                                      "screenMatchMode": "Expand", "referenceResolution": [540, 960]}},
        {"type": "RoadSort.RoadMenuUI", "id": 1, "fields": {"playButton": {"ref": 2}}}],
        "children": [
            # The game's primary button, as on the shared screens: the accent with its lip, the label in the
            # title font.
            {"name": "Play", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                                     "sizeDelta": [360, 130], "anchoredPosition": [0, 170]}},
                {"type": "Image", "fields": {}},
                {"type": "Button", "id": 2},
                {"type": "StyledGraphic", "fields": {"palette": "road", "role": "button"}}],
             "children": [{"name": "Label", "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 {"type": "Text", "fields": {"text": "Play", "fontSize": 50, "alignment": "MiddleCenter",
                                             "horizontalOverflow": "Overflow", "raycastTarget": False}},
                 {"type": "StyledGraphic", "fields": {"palette": "road", "role": "buttonText"}}]}]}]}


def menu_level():
    return {"name": "RoadMenuLevel", "components": [{"type": "RoadSort.RoadMenuLevel"}, {"type": "RoadSort.RoadCamera"}],
            "children": [
                {"name": "Input", "components": [{"type": "Vimbel.InputManager"}]},
                # The globe is lit by the menu camera's light of the game scene (on while the menu shows).
                globe_model(10),
                {"name": "Globe Camera", "components": [
                    {"type": "CameraMultiTargetDefinition", "id": 11,
                     "fields": {"pitch": 20, "yaw": 180, "fieldOfView": FIELD_OF_VIEW, "paddingLeft": 5, "paddingRight": 5,
                                "paddingUp": 5, "paddingDown": 5, "cameraGameObjects": [{"ref": 14}]}}],
                 "children": [{"name": "Camera Target", "id": 14, "components": [{"type": "Transform", "id": 13}]}]},
                {"name": "GlobeManager", "components": [
                    {"type": "RoadSort.GlobeManager", "fields": {
                        "globe": {"ref": 10}, "cameraDefinition": {"ref": 11}, "cameraObject": {"ref": 13},
                        "framingScale": FRAMING_SCALE, "rotationOffset": [VIEW_PITCH, 180, 0],
                        "lastAdvertisedUnlockedCityIndex": {"asset": "roadsort/announced_city_index"}}}]}]}


# The cloud cover between the globe and the city: bands of cloud that slide in from the right, drift and
# leave to the left (each band's TransitionCloud), in waves from the top. The transition starts the level's
# load 1.5 s after it is shown, when every band has arrived, and the bands leave while the city appears.
CLOUD_WHITE = [1, 1, 1, 1]
CLOUD_SHADE = [0.86, 0.93, 0.98, 1]
CLOUD_SHADOW = [0.44, 0.69, 0.85, 0.35]


def cloud_band(index, centre_y, delay, colour):
    # A band as wide as a landscape window and the cloud's own travel (2200 reference units), a rounded
    # body with round puffs along its top edge; anchored at the left edge, starting off the right edge.
    width, height = 2200, 260
    puffs = []
    x = 60 + 45 * (index % 3)
    k = 0
    while x < width - 100:
        size = 230 + 70 * ((index + k) % 3)
        puffs.append({"name": "Puff %d" % (k + 1), "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                                                 "sizeDelta": [size, size],
                                                 "anchoredPosition": [x, -height * 0.3]}},
            {"type": "Image", "fields": {"color": colour, "cornerRadius": size / 2, "shadowColor": CLOUD_SHADOW,
                                         "shadowOffset": [0, -8], "shadowSoftness": 14, "raycastTarget": False}}]})
        x += 150 + 40 * ((index * 2 + k) % 3)
        k += 1
    body = {"name": "Body", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": colour, "cornerRadius": height / 2, "shadowColor": CLOUD_SHADOW,
                                     "shadowOffset": [0, -12], "shadowSoftness": 16}}]}
    return {"name": "Cloud %d" % (index + 1), "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, centre_y], "anchorMax": [0, centre_y],
                                             "pivot": [0, 0.5], "sizeDelta": [width, height],
                                             "anchoredPosition": [2000, 0]}},
        {"type": "TransitionCloud", "fields": {"delay": delay, "durationScale": 1, "targetX": -150}}],
        "children": puffs + [body]}


def cloud_transition():
    # Top band first in the list, so each band's puffs are drawn over the band above it.
    bands = []
    count = 7
    for row in range(count):  # 0 is the top band
        centre = 1 - (row + 0.5) / count
        delay = 0.5 + 0.035 * row + (0.04 if row % 2 else 0)
        bands.append(cloud_band(row, round(centre, 4), round(delay, 3), CLOUD_SHADE if row % 2 else CLOUD_WHITE))
    return {"name": "CloudTransition", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 100, "scaleMode": "ScaleWithScreenSize",
                                      "screenMatchMode": "Expand", "referenceResolution": [540, 960]}},
        {"type": "UICloudTransition"}], "children": bands}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(os.path.join(root, "templates/roadsort/globe_point.json"), marker())
    write(os.path.join(root, "templates/roadsort/globe_point_connection.json"), arc())
    write(os.path.join(root, "templates/roadsort/globe_checkmark.json"), checkmark())
    write(os.path.join(root, "templates/roadsort/road_menu.json"), menu_screen())
    write(os.path.join(root, "roadsort/menu_level.json"), menu_level())
    write(os.path.join(root, "templates/roadsort/cloud_transition.json"), cloud_transition())
    write(os.path.join(root, "roadsort/announced_city_index.json"),
          {"type": "PersistedInt", "fields": {"key": "RoadSortLastAnnouncedCityIndex", "defaultValue": 0}})
