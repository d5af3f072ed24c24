#!/usr/bin/env python3
"""Checks the direction of dependencies between the folders of game/.

The folders form one order (LAYERS, lowest first). A file may include headers of its own folder and of
the shared folders below it; a family folder may also include the family folders it builds on (BUILDS_ON),
never another family; no shared folder includes a family. The game libraries' CMake DEPS follow the same
rule. Tests under tests/game/<folder>, and the test helpers there, count as their folder
(tests/game/support/ is shared); app/ sits above everything, and so do the files directly in game/ and
tests/game/ (the whole game's type registration and its test).

Edges still pointing the wrong way are listed in scripts/layer_exceptions.txt, one per line, as
"<file> -> <included header>" or "<folder> -> <cmake library>"; they are left out of the cycle search, and
an entry that no longer occurs fails, so the list only shrinks. Exit status 1 on any fault, with one line per fault.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Shared folders, lowest first. A folder named here but not present is skipped.
LAYERS = [
    "game/util",
    "game/core",
    "game/services",
    "game/services/camera",
    "game/kit",
    "game/guidepoints",
    "game/guidepoints/ik",
    "game/ui",
    "game/characters/behaviours",
    "game/characters/animation",
    "game/characters",
    "game/grid/roadmesh",
    "game/grid",
    "game/grid/paths",
]
# Puzzle families: above every shared folder, independent of each other except where listed.
FAMILIES = [
    "game/roadsort/board",
    "game/roadsort/levels",
    "game/balancescale",
    "game/hexa",
]
BUILDS_ON = {
    "game/roadsort/levels": ["game/roadsort/board"],
}

INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"((?:tests/)?game/[^"]+)"', re.M)
DEPS_RE = re.compile(r"pp_module\(\s*game\s+(\w+)\s+(?:DEPS\s+([^)]*?))?(?:LIBS[^)]*)?\)", re.S)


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

    for cml in sorted((ROOT / "game").rglob("CMakeLists.txt")):
        m = DEPS_RE.search(cml.read_text())
        if not m:
            continue
        src = cml.parent.relative_to(ROOT).as_posix()
        if src not in LAYERS + FAMILIES:
            faults.append(f"{src}/CMakeLists.txt: folder is not in the layer table")
            continue
        for lib in (m.group(2) or "").split():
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
