#!/usr/bin/env python3
"""Renames game-side identifiers to the house casing: functions camelCase, constants kPascalCase,
one `Instance()` accessor per single instance.

Usage: python3 scripts/rename_game_names.py [paths...]   (default: game app tests bench fuzz)

Only identifiers in code and comments change; text inside double quotes (stored keys, event and
operation names, log lines) is left exactly as it stands, except the #include paths of the headers that
moved to another folder (MOVED). Running it twice changes nothing more.
"""
import pathlib
import re
import sys

# Plain renames, applied wherever the whole word stands outside double quotes.
WORDS = {
    # analytics forwarders
    "NotifyLevelStarted": "notifyLevelStarted",
    "NotifyLevelComplete": "notifyLevelComplete",
    "NotifyLevelCompleted": "notifyLevelCompleted",
    "NotifyLevelFailed": "notifyLevelFailed",
    "NotifyLevelRestarted": "notifyLevelRestarted",
    "NotifyLevelRevived": "notifyLevelRevived",
    "NotifyLevelSkipped": "notifyLevelSkipped",
    "NotifyLevelExcessiveFailures": "notifyLevelExcessiveFailures",
    "NotifyLevelStepStarted": "notifyLevelStepStarted",
    "NotifyLevelStepComplete": "notifyLevelStepComplete",
    "NotifyLevelStepFailed": "notifyLevelStepFailed",
    "NotifyRewardedVideoOpportunityMissed": "notifyRewardedVideoOpportunityMissed",
    "OnLevelStarted": "onLevelStarted",
    "OnLevelComplete": "onLevelComplete",
    "OnLevelFailed": "onLevelFailed",
    "OnLevelRestarted": "onLevelRestarted",
    "OnLevelSkipped": "onLevelSkipped",
    "OnLevelExcessiveFailures": "onLevelExcessiveFailures",
    "OnLevelStepStarted": "onLevelStepStarted",
    "OnLevelStepComplete": "onLevelStepComplete",
    "OnLevelStepFailed": "onLevelStepFailed",
    # publisher SDK wrapper, A/B configuration
    "GetConfigString": "getConfigString",
    "GetConfigValue": "getConfigValue",
    "TrackEvent": "trackEvent",
    "ForceABConfig": "forceABConfig",
    "GetABConfig": "getABConfig",
    "forcedABConfigKey": "kForcedABConfigKey",
    "LogExpiry": "logExpiry",
    # start-up
    "OnKestraneReady": "onKestraneReady",
    "OnReady": "onReady",
    "StartGame": "startGame",
    # haptics
    "PlayPreset": "playPreset",
    "PlayPresetAfterDelay": "playPresetAfterDelay",
    # screen layout helpers
    "ApplySafeArea": "applySafeArea",
    "OrientationChanged": "orientationChanged",
    "SafeAreaChanged": "safeAreaChanged",
    "GetScreenPosition": "getScreenPosition",
    "ScreenToCanvasPosition": "screenToCanvasPosition",
    "SetAnchor": "setAnchor",
    "ViewportToCanvasPosition": "viewportToCanvasPosition",
    "ViewportToScreenPoint": "viewportToScreenPoint",
    "WorldToCanvasPosition": "worldToCanvasPosition",
    # transform, axis, animation and road-mesh helpers
    "RandomPointInBounds": "randomPointInBounds",
    "RotatePointAroundPivot": "rotatePointAroundPivot",
    "Approximately": "approximately",
    "SmoothDampVector": "smoothDampVector",
    "SmoothDampEuler": "smoothDampEuler",
    "SmoothDampQuaternion": "smoothDampQuaternion",
    "SetPivot": "setPivot",
    "SetLeft": "setLeft",
    "SetRight": "setRight",
    "SetTop": "setTop",
    "SetBottom": "setBottom",
    "RectTransformToScreenSpace": "rectTransformToScreenSpace",
    "GrowBounds": "growBounds",
    "PlayWithFade": "playWithFade",
    "ToVector3": "toVector3",
    "ToAxis": "toAxis",
    "GetAxisVectorToDirection": "getAxisVectorToDirection",
    "GetAxisVectorToPoint": "getAxisVectorToPoint",
    "GetAxisToDirection": "getAxisToDirection",
    "GetAxisToPoint": "getAxisToPoint",
    "ResizeShape": "resizeShape",
    "AssignMeshComponents": "assignMeshComponents",
    "AssignMaterials": "assignMaterials",
    "CreateRoadMesh": "createRoadMesh",
    "PathUpdated": "pathUpdated",
    "TriggerUpdate": "triggerUpdate",
    "AreNormalsFacingSameWay": "areNormalsFacingSameWay",
    "InstantiatePrefab": None,  # a class and a helper share the word: handled in RULES
    # constants
    "LEVEL_INDEX_KEY": "kLevelIndexKey",
    # test helpers
    "LevelSpec": "LevelDescription",
}
WORDS = {k: v for k, v in WORDS.items() if v}

# Renames that need context: (regex, replacement, path filter or None).
RULES = [
    (re.compile(r"\bEditorUtils::InstantiatePrefab\b"), "EditorUtils::instantiatePrefab", None),
    (re.compile(r"\bstatic (\S+) InstantiatePrefab\("), r"static \1 instantiatePrefab(", "game/util/EditorUtils"),
    (re.compile(r"\bHeight\(\)"), "getHeight()", "AudioBar"),
    (re.compile(r"\bIntRect::Empty\b"), "IntRect::kEmpty", None),
    (re.compile(r"\bEmpty\b"), "kEmpty", "game/util/IntRect."),
    (re.compile(r"\bPadding::zero\b"), "Padding::kZero", None),
    (re.compile(r"\bstatic const Padding zero;"), "static const Padding kZero;", None),
    # one accessor for single instances
    (re.compile(r"^[ \t]*static \w+\* getInstance\(\) \{ return Instance\(\); \}\n", re.M), "", None),
    (re.compile(r"\bgetInstance\(\)"), "Instance()", None),
]

# Headers that moved to the folder their layer asks for.
MOVED = {
    "game/services/AnalyticsHelper.h": "game/core/AnalyticsHelper.h",
    "game/util/SpawnEffectModel.h": "game/core/SpawnEffectModel.h",
    "game/util/TransformExtensionsPR.h": "game/core/TransformExtensionsPR.h",
    "game/ui/UnlockableItemLevel.h": "game/core/UnlockableItemLevel.h",
    "game/ui/UnlockableItemModel.h": "game/core/UnlockableItemModel.h",
    "game/core/FadeThroughAndGoToNextLevelImmediately.h": "game/ui/FadeThroughAndGoToNextLevelImmediately.h",
    "game/core/LevelDefinitionTitle.h": "game/ui/LevelDefinitionTitle.h",
    "game/core/EffectModel.h": "game/util/EffectModel.h",
}
INCLUDE_RE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"', re.M)

WORD_RE = re.compile(r"\b(" + "|".join(sorted(WORDS, key=len, reverse=True)) + r")\b")
# Double-quoted texts (with escapes) and raw strings; everything else is renamed.
QUOTED_RE = re.compile(r'R"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"', re.S)


def rename_outside_quotes(text, path):
    text = INCLUDE_RE.sub(lambda m: m.group(1) + '"' + MOVED.get(m.group(2), m.group(2)) + '"', text)
    out, pos = [], 0
    for m in QUOTED_RE.finditer(text):
        out.append(rename_code(text[pos:m.start()], path))
        out.append(m.group(0))
        pos = m.end()
    out.append(rename_code(text[pos:], path))
    return "".join(out)


def rename_code(chunk, path):
    chunk = WORD_RE.sub(lambda m: WORDS[m.group(1)], chunk)
    for regex, repl, where in RULES:
        if where is None or where in path:
            chunk = regex.sub(repl, chunk)
    return chunk


def main(args):
    roots = args or ["game", "app", "tests", "bench", "fuzz"]
    changed = 0
    for root in roots:
        base = pathlib.Path(root)
        files = [base] if base.is_file() else sorted(base.rglob("*"))
        for f in files:
            if f.suffix not in (".h", ".cpp", ".hpp", ".cc") or not f.is_file():
                continue
            text = f.read_text()
            new = rename_outside_quotes(text, f.as_posix())
            if new != text:
                f.write_text(new)
                changed += 1
    print(f"rename_game_names: {changed} files changed")


if __name__ == "__main__":
    main(sys.argv[1:])
