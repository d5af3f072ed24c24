#!/usr/bin/env python3
"""Checks the direction of dependencies between the folders of game/ and of engine/.

The folders form one order (LAYERS, lowest first). A file may include headers of its own folder and of
the shared folders below it; a family folder may also include the family folders it builds on (BUILDS_ON),
never another family; no shared folder includes a family. The game libraries' CMake DEPS follow the same
rule. Tests under tests/game/<folder>, and the test helpers there, count as their folder
(tests/game/support/ is shared); app/ sits above everything, and so do the files directly in game/ and
tests/game/ (the whole game's type registration and its test).

The engine's modules form one order of their own (ENGINE_LAYERS, lowest first): an engine module includes
headers of its own folder and of the modules below it, and its CMake DEPS name only modules below it. In both
trees a module's CMake DEPS name exactly the libraries its own files include: a dependency no file uses pins
the order for nothing, and one used but not named builds only while another module happens to bring it.

Edges still pointing the wrong way are listed in scripts/layer_exceptions.txt, one per line, as
"<file> -> <included header>" or "<folder> -> <cmake library>"; they are left out of the cycle search, and
an entry that no longer occurs fails, so the list only shrinks. Exit status 1 on any fault, with one line per fault.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Engine modules, lowest first: values and services with no scene first, then the scene and what runs on
# it, then the modules that combine others (tween bridges, canvas drawing, the window).
ENGINE_LAYERS = [
    "engine/math",
    "engine/log",
    "engine/time",
    "engine/random",
    "engine/scene",
    "engine/content",
    "engine/settings",
    "engine/app",
    "engine/task",
    "engine/tween",
    "engine/input",
    "engine/physics",
    "engine/animation",
    "engine/audio",
    "engine/haptics",
    "engine/services",
    "engine/bezier",
    "engine/pathscene",
    "engine/render",
    "engine/ui",
    "engine/font",
    "engine/ik",
    "engine/ragdoll",
    "engine/rope",
    "engine/localization",
    "engine/ad_screen",
    "engine/tween_physics",
    "engine/tween_audio",
    "engine/tween_render",
    "engine/tween_ui",
    "engine/canvas_render",
    "engine/window",
]

# Shared folders of game/, lowest first. A folder named here but not present is skipped.
LAYERS = [
    "game/util",
    "game/core",
    "game/grid/roadmesh",
    "game/grid",
    "game/grid/paths",
    "game/services",
    "game/services/ads",
    "game/services/camera",
    "game/kit",
    "game/guidepoints",
    "game/guidepoints/ik",
    "game/ui",
    "game/ui/rewards",
    "game/grid/props",
    "game/grid/traffic",
    "game/characters/behaviours",
    "game/characters/animation",
    "game/characters",
]
# Puzzle families: above every shared folder, independent of each other except where listed.
FAMILIES = [
    "game/roadsort/board",
    "game/roadsort/levels",
    "game/balancescale",
    "game/hexa",
    "game/ravad",
]
BUILDS_ON = {
    "game/roadsort/levels": ["game/roadsort/board"],
}

INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"((?:tests/)?game/[^"]+)"', re.M)
ANY_INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"((?:engine|game)/[^"]+)"', re.M)
MODULE_RE = re.compile(r"pp_module\(\s*(engine|game)\s+(\w+)([^)]*)\)", re.S)
DEPS_RE = re.compile(r"\bDEPS\s+(.*?)(?=\b(?:LIBS|TEST_DEPS)\b|$)", re.S)


def folder_of(rel):
    """The layer folder a game/, tests/game/ or app/ path belongs to (None for app/)."""
    if rel.startswith("app/"):
        return "app"
    if rel.startswith("tests/"):
        rel = rel[len("tests/"):]
    if re.fullmatch(r"game/[^/]+", rel):
        return "app"  # the whole game's files (its type registration) sit above every folder, as app/ does
    best = None
    for f in LAYERS + FAMILIES:
        if rel.startswith(f + "/") and (best is None or len(f) > len(best)):
            best = f
    return best


def allowed(src, dst):
    """Whether folder src may use folder dst."""
    if src == dst or src == "app":
        return True
    if src in FAMILIES:
        return dst in LAYERS or dst in BUILDS_ON.get(src, [])
    if dst in FAMILIES:
        return False
    return LAYERS.index(dst) < LAYERS.index(src)


def library_folder(lib):
    for f in LAYERS + FAMILIES:
        if "game_" + f[len("game/"):].replace("/", "_") == lib:
            return f
    return None


def engine_folder_of(rel):
    """The engine module a path under engine/ belongs to (None for the files directly in engine/)."""
    m = re.match(r"engine/([^/]+)/", rel)
    return f"engine/{m.group(1)}" if m and f"engine/{m.group(1)}" in ENGINE_LAYERS else None


def engine_library_folder(lib):
    folder = "engine/" + lib[len("engine_"):] if lib.startswith("engine_") else None
    return folder if folder in ENGINE_LAYERS else None


def library_of(inc):
    """The library whose folder holds the included header (None for headers outside the modules)."""
    if inc.startswith("engine/"):
        folder = engine_folder_of(inc)
        return None if folder is None else "engine_" + folder[len("engine/"):]
    folder = folder_of(inc)
    if folder in (None, "app"):
        return None
    return "game_" + folder[len("game/"):].replace("/", "_")


def modules():
    """(folder, "engine" or "game", DEPS) of every module's CMakeLists.txt."""
    found = []
    for base in ("engine", "game"):
        for cml in sorted((ROOT / base).rglob("CMakeLists.txt")):
            m = MODULE_RE.search(cml.read_text())
            if not m:
                continue
            deps = DEPS_RE.search(m.group(3))
            folder = cml.parent.relative_to(ROOT).as_posix()
            found.append((folder, m.group(1), deps.group(1).split() if deps else []))
    return found


def module_files(folder):
    """The module's own sources: its folder's, and those of sub-folders without a module of their own."""
    files = []
    for path in sorted((ROOT / folder).iterdir()):
        if path.is_dir():
            if not (path / "CMakeLists.txt").exists():
                files += module_files(path.relative_to(ROOT).as_posix())
        elif path.suffix in (".h", ".cpp"):
            files.append(path)
    return files


def used_libraries(folder):
    """The libraries whose headers the module's own files (not its tests) include. The whole engine
    counts as used by a module that includes any engine header."""
    used = set()
    for path in module_files(folder):
        for inc in ANY_INCLUDE_RE.findall(path.read_text(errors="replace")):
            lib = library_of(inc)
            if lib is not None:
                used.add(lib)
                if lib.startswith("engine_"):
                    used.add("engine")
    return used


def find_cycles(edges):
    """Folder cycles in the include graph, each as a list of folders."""
    graph = {}
    for a, b in edges:
        if a != b:
            graph.setdefault(a, set()).add(b)
    cycles, state = [], {}

    def visit(node, path):
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                cycles.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, path)
        path.pop()
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return cycles


def main():
    faults = []
    exceptions_file = ROOT / "scripts" / "layer_exceptions.txt"
    exceptions = set()
    if exceptions_file.exists():
        for line in exceptions_file.read_text().splitlines():
            line = line.split("#", 1)[0].strip()
            if line:
                exceptions.add(re.sub(r"\s*->\s*", " -> ", line))
    seen_exceptions = set()
    edges = set()

    sources = []
    for base in ("game", "tests/game", "app"):
        sources += sorted(p for p in (ROOT / base).rglob("*") if p.suffix in (".h", ".cpp"))
    for path in sources:
        rel = path.relative_to(ROOT).as_posix()
        src = folder_of(rel)
        if src is None:
            if not rel.startswith("tests/game/support/"):
                faults.append(f"{rel}: folder is not in the layer table of scripts/check_layers.py")
            continue
        for inc in INCLUDE_RE.findall(path.read_text(errors="replace")):
            dst = folder_of(inc)
            if dst is None and inc.startswith("tests/game/support/"):
                continue  # test helpers shared by every folder
            if dst is None:
                faults.append(f"{rel}: includes {inc}, whose folder is not in the layer table")
                continue
            key = f"{rel} -> {inc}"
            if allowed(src, dst):
                edges.add((src, dst))
            elif key in exceptions:
                seen_exceptions.add(key)  # listed, so left out of the cycle search
            elif src in FAMILIES and dst in FAMILIES:
                faults.append(f"{rel}: family {src} includes another family's {inc}")
            else:
                faults.append(f"{rel}: {src} includes {inc} from {dst}, which is above it")

    for folder, prefix, deps in modules():
        src = folder
        if prefix == "game" and src not in LAYERS + FAMILIES:
            faults.append(f"{src}/CMakeLists.txt: folder is not in the layer table")
            continue
        if prefix == "engine" and src not in ENGINE_LAYERS:
            faults.append(f"{src}/CMakeLists.txt: module is not in ENGINE_LAYERS")
            continue
        used = used_libraries(folder)
        own = prefix + "_" + folder.split("/", 1)[1].replace("/", "_")
        for lib in sorted(used - set(deps) - {own, "engine"}):
            if not (lib.startswith("engine_") and "engine" in deps):
                faults.append(f"{src}/CMakeLists.txt: its files include {lib}, which its DEPS do not name")
        for lib in deps:
            if lib.startswith(("engine_", "game_")) and lib not in used:
                faults.append(f"{src}/CMakeLists.txt: depends on {lib}, which no file of the module includes")
            if prefix == "engine":
                dst = engine_library_folder(lib)
                if dst is not None and ENGINE_LAYERS.index(dst) >= ENGINE_LAYERS.index(src):
                    faults.append(f"{src}/CMakeLists.txt: depends on {lib}, which is not below it")
                continue
            if not lib.startswith("game_"):
                continue
            dst = library_folder(lib)
            key = f"{src} -> {lib}"
            if dst is None:
                faults.append(f"{src}/CMakeLists.txt: depends on unknown game library {lib}")
            elif allowed(src, dst):
                pass
            elif key in exceptions:
                seen_exceptions.add(key)
            else:
                faults.append(f"{src}/CMakeLists.txt: depends on {lib}, which is not below it")

    engine_sources = sorted(p for p in (ROOT / "engine").rglob("*") if p.suffix in (".h", ".cpp"))
    for path in engine_sources:
        rel = path.relative_to(ROOT).as_posix()
        src = engine_folder_of(rel)
        if src is None:
            continue  # the whole engine's files (its type registration) sit above every module
        for inc in ANY_INCLUDE_RE.findall(path.read_text(errors="replace")):
            if inc.startswith("game/"):
                faults.append(f"{rel}: the engine includes game header {inc}")
                continue
            dst = engine_folder_of(inc)
            if dst is None:
                faults.append(f"{rel}: includes {inc}, whose module is not in ENGINE_LAYERS")
            elif ENGINE_LAYERS.index(dst) > ENGINE_LAYERS.index(src):
                faults.append(f"{rel}: {src} includes {inc} from {dst}, which is above it")
    sources += engine_sources

    for cycle in find_cycles(edges):
        faults.append("folder cycle: " + " -> ".join(cycle))
    for stale in sorted(exceptions - seen_exceptions):
        faults.append(f"scripts/layer_exceptions.txt: '{stale}' no longer occurs; remove it")

    for fault in faults:
        print("check_layers: " + fault)
    if faults:
        return 1
    print(f"check_layers: {len(sources)} files, {len(exceptions)} listed exceptions, no faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
