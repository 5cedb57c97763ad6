#!/usr/bin/env python3
"""Writes Level_12, the level of ink bonuses: assets/scenes/Level_12.json, its sky and palette, its level
asset (assets/resources/Levels/Level_12.json) and template (assets/prefabs/Levels/Level_12.json).

It is one of the arenas of tools/level_scenes.py (built by that script's scene(), which this one only
imports) with a Bonuses group added: ink bonuses (instances of Bonuses/Ink) along the hero's way to
the enemy, so a player who runs out of ink picks it back up. The level is listed in
assets/resources/User/UserProgress.json like the others. Change it here and run:

    python3 tools/level_12_scene.py
"""

import json

import level_scenes

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/level_12_scene.py"

NUMBER = 12
NAME = f"Level_{NUMBER}"
INK = 24
LEVEL = dict(sky=(0.30, 0.45, 0.75), fog=(0.62, 0.74, 0.90), sun=(0.95, 0.95, 1.0),
             ground=(0.66, 0.74, 0.56), wall=(0.72, 0.66, 0.76), prop=(0.84, 0.66, 0.40),
             floors=[(16, 18, 0, 0, 0)], blocks=[(1.2, 1.2, -4, 3, 20)],
             spawn=(0, -7, 0), enemies=[(0, 6, 180, 1.0)])
# (x, z, ink given)
BONUSES = [(4, -4, 5.0), (-4, -1, 5.0), (3, 3, 3.0)]


def bonuses():
    out = []
    for i, (x, z, value) in enumerate(BONUSES, 1):
        out.append({"prefab": "Bonuses/Ink", "id": f"bonus_{i}", "name": f"InkBonus{i}",
                    "position": [x, level_scenes.height_at(LEVEL["floors"], x, z), z],
                    "overrides": {"ink": {"fields": {"_value": value}}}})
    return {"id": "bonuses", "name": "Bonuses", "children": out}


def main():
    scene = level_scenes.scene(NUMBER, LEVEL)
    scene["objects"][0]["children"].append(bonuses())
    level_scenes.write(level_scenes.ROOT / "scenes" / f"{NAME}.json", scene, GENERATOR)
    level_scenes.write_look(NAME, LEVEL, GENERATOR)
    asset = {"generator": GENERATOR, "type": "Level", "fields": {"_passed": False, "_levelPrefab": {"prefab": f"Levels/{NAME}"}, "_ink": INK}}
    (level_scenes.ROOT / "resources" / "Levels" / f"{NAME}.json").write_text(json.dumps(asset) + "\n")
    template = {"generator": GENERATOR, "root": {"name": NAME, "components": [{"type": "LevelPrefab"}]}}
    (level_scenes.ROOT / "prefabs" / "Levels" / f"{NAME}.json").write_text(json.dumps(template) + "\n")


if __name__ == "__main__":
    main()
