"""What the level-writing scripts of this folder share: a transform at a place, and writing a family's level
files with the level list that names them in order (levels/<file>)."""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def at(x, y, z=0.0, scale=None, ident=None):
    """A Transform at (x, y, z), with a scale and a content id when given."""
    fields = {"localPosition": [x, y, z]}
    if scale:
        fields["localScale"] = list(scale)
    transform = {"type": "Transform", "fields": fields}
    if ident is not None:
        transform["id"] = ident
    return transform


def write_levels(levels, make, list_name, list_file):
    """Writes make(spec) as levels/<spec["file"]>.json for each spec, then the list <list_file>.json."""
    children = []
    for number, spec in enumerate(levels, start=1):
        (HERE / (spec["file"] + ".json")).write_text(json.dumps(make(spec), indent=1) + "\n")
        children.append({"name": "Level %d" % number, "components": [
            {"type": "LevelDefinition", "fields": {"levelPrefabPath": "levels/" + spec["file"]}}]})
    level_list = {"name": list_name, "components": [{"type": "LevelDefinitionList"}], "children": children}
    (HERE / (list_file + ".json")).write_text(json.dumps(level_list, indent=2) + "\n")
