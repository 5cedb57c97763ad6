#!/usr/bin/env python3
"""Writes Level_13 to Level_20, the levels that put all the moving pieces together, from
the table ARENAS below: for each its scene assets/scenes/Level_N.json, its sky and palette, its template
assets/prefabs/Levels/Level_N.json and its level asset assets/resources/Levels/Level_N.json, and lists
it after the levels before it in assets/resources/User/UserProgress.json.

Each is an arena of tools/level_scenes.py (floors, walls, blocks, enemies and their patrols, built by
that script's scene(), which this one imports) with these pieces added:

    pits        a hole in the floor covered by a Space, with a DestroyArea under it: crates and balls
                bounce off the cover once and fall through into the area, which removes them;
                humanoids stand on the cover, no path may be drawn over it, and the enemies' navigation
                mesh leaves it out, so nobody is chased across it
    Obstacles   crates and balls (Obstacles/Box, Obstacles/Ball), some dropped from above as the level
                starts, some by a pit for the hero to push in
    Props       posts with vanes that turn slowly (SmoothRotation)
    Bonuses     ink bonuses (Bonuses/Ink) on the ways the hero takes
    enemies     crossbow enemies (which stand and shoot once the hero is within their range) beside
                the sword fighters, fist fighters and shield bearers of the earlier levels

They differ in where the pits lie and what the hero meets on its way: a notch in the west side
between two crossbows (13), a hole in the middle of the floor that the fight goes round (14), a long
hall with the pit along its east side and the crossbow at its far end (15), three long walls the path
winds round (16), two pits side by side with a crate beside each and a crossbow beyond (17), a pit
below a terrace a step up (18), a hall covered by two crossbows with blocks for cover (19), and all of
it at once (20). Each gives a little more ink than the one before, and each has its own sky, fog, sun
and palette (see tools/level_scenes.py).

Change the table here, not the files it writes, and run:

    python3 tools/arena_levels.py
"""

import json

import level_scenes as ls

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/arena_levels.py"


# Per level, beside what tools/level_scenes.py takes (floors, blocks, spawn, enemies): the ink given,
# the pits (size x, size z, centre x, centre z: a hole in the floor, listed among the floors so no
# ledge wall is raised round it), crates and balls as (prefab, name, x, height above the floor, z),
# props as (x, z, turning speed, degrees a step), and bonuses as (x, z, ink given).
BOX = "Obstacles/Box"
BALL = "Obstacles/Ball"
ARENAS = {
    13: dict(
        ink=26, sky=(0.50, 0.62, 0.78), fog=(0.72, 0.80, 0.88), sun=(1.0, 0.94, 0.86),
        ground=(0.80, 0.70, 0.58), wall=(0.56, 0.62, 0.56), prop=(0.70, 0.50, 0.40),
        # The main floor, and west of it two strips with the pit's notch between them.
        floors=[(14, 18, 2, 0, 0), (4, 6, -7, -6, 0), (4, 6, -7, 6, 0)],
        pits=[(4, 6, -7, 0)],
        blocks=[(1.2, 3, 2, 3, 0)],
        spawn=(2, -7, 0),
        enemies=[(7, 7, 225, 1.0, ls.CROSSBOW, ls.GUARD), (-6, 7, 135, 1.0, ls.CROSSBOW, ls.GUARD),
                 (2, 1, 180, 1.0, [(0, 0), (4, 0)])],
        obstacles=[(BOX, "Crate", -4, 0.5, 0), (BOX, "DroppedCrate", -7, 3.5, 1), (BALL, "Ball", 5, 0.5, -3)],
        props=[(7, -7, 2.0, (0, 40, 0))],
        bonuses=[(-2, -4, 4.0), (5, 2, 4.0)]),
    14: dict(
        ink=27, sky=(0.62, 0.52, 0.78), fog=(0.82, 0.74, 0.90), sun=(1.0, 0.90, 0.95),
        ground=(0.72, 0.80, 0.62), wall=(0.64, 0.54, 0.66), prop=(0.92, 0.78, 0.52),
        # Four floors framing a square hole in the middle.
        floors=[(20, 8, 0, -6, 0), (20, 8, 0, 6, 0), (8, 4, -6, 0, 0), (8, 4, 6, 0, 0)],
        pits=[(4, 4, 0, 0)],
        blocks=[(1.2, 1.2, -6, 6, 30)],
        spawn=(0, -8, 0),
        enemies=[(5, 6, 200, 1.0, ls.FIST, [(3, 7), (7, 7)]), (-3, 7, 160, 2.0, ls.SHIELD, [(-4, 5), (-1, 5)]),
                 (8, 8.5, 225, 1.0, ls.CROSSBOW, ls.GUARD)],
        obstacles=[(BOX, "Crate", 2.6, 0.5, -2.6), (BOX, "DroppedCrate", 0.5, 4, 0.3), (BALL, "Ball", -2.6, 0.5, 2.6),
                   (BALL, "DroppedBall", -0.4, 5, -0.5)],
        props=[(-8.5, -8.5, 1.5, (0, 30, 0)), (8.5, -8.5, 2.5, (0, -40, 0))],
        bonuses=[(-6, -3, 4.0), (6, 0, 4.0), (0, 4, 3.0)]),
    15: dict(
        ink=29, sky=(0.32, 0.50, 0.62), fog=(0.58, 0.70, 0.78), sun=(0.96, 0.98, 1.0),
        ground=(0.82, 0.80, 0.74), wall=(0.50, 0.56, 0.62), prop=(0.74, 0.58, 0.38),
        # A long hall: the floor, and east of its middle a notch holding the pit between two strips.
        floors=[(10, 28, 0, 0, 0), (4, 9, 7, -9.5, 0), (4, 9, 7, 9.5, 0)],
        pits=[(4, 10, 7, 0)],
        blocks=[(3, 1, 3, 8, 0)],
        spawn=(0, -12, 0),
        enemies=[(-3, -2, 90, 1.0, [(-3, -3), (-3, 1)]), (2, 5, 180, 1.5, ls.FIST, [(1, 5), (4, 5)]),
                 (-3.5, 12.5, 160, 1.0, ls.CROSSBOW, ls.GUARD), (7, 11, 200, 2.0, ls.SHIELD, [(6, 9), (8, 12)])],
        obstacles=[(BOX, "Crate", 4, 0.5, -2), (BOX, "SecondCrate", 4, 0.5, 2), (BOX, "DroppedCrate", 7, 4, -3),
                   (BALL, "Ball", -2, 0.5, -7)],
        props=[(-4, -12.5, 2.0, (0, 50, 0)), (8, -12.5, 2.0, (0, 50, 0))],
        bonuses=[(-3, -6, 4.0), (3, 1, 4.0), (0, 10, 3.0)]),
    16: dict(
        ink=30, sky=(0.85, 0.55, 0.60), fog=(0.96, 0.82, 0.80), sun=(1.0, 0.88, 0.80),
        ground=(0.74, 0.78, 0.60), wall=(0.66, 0.52, 0.54), prop=(0.48, 0.56, 0.70),
        # Three long walls across the floor, open at alternate ends: the path winds round them.
        floors=[(16, 24, 0, 0, 0)],
        pits=[],
        blocks=[(11, 1, -2.5, -5, 0), (11, 1, 2.5, 1, 0), (11, 1, -2.5, 7, 0)],
        spawn=(-3, -10, 0),
        enemies=[(-3, -2, 90, 1.0, [(-5, -2.5), (-1, -2.5)]), (3, 4, 270, 1.0, ls.FIST, [(1, 4), (5, 4)]),
                 (-2, 10, 180, 2.0, ls.SHIELD, [(-4, 10), (0, 10)]), (6, 10.5, 200, 1.0, ls.CROSSBOW, ls.GUARD)],
        obstacles=[(BALL, "Ball", 5, 0.5, -8)],
        props=[(-6.5, 3.5, 2.0, (0, 40, 0))],
        bonuses=[(6, -5, 4.0), (-6, 1, 4.0), (6, 7, 3.0)]),
    17: dict(
        ink=31, sky=(0.30, 0.55, 0.45), fog=(0.62, 0.78, 0.66), sun=(1.0, 0.98, 0.85),
        ground=(0.82, 0.76, 0.56), wall=(0.42, 0.54, 0.42), prop=(0.78, 0.56, 0.30),
        # Two pits in a band across the middle, a crate beside each to push in, a crossbow beyond each.
        floors=[(20, 8, 0, -6, 0), (20, 8, 0, 8, 0), (3, 6, -8.5, 1, 0), (6, 6, 0, 1, 0), (3, 6, 8.5, 1, 0)],
        pits=[(4, 6, -5, 1), (4, 6, 5, 1)],
        blocks=[(1.2, 1.2, 0, 8, 45)],
        spawn=(0, -8, 0),
        enemies=[(0, 1, 180, 1.0, [(-1.5, 1), (1.5, 1)]), (-6, 9.5, 160, 1.0, ls.CROSSBOW, ls.GUARD),
                 (6, 9.5, 200, 1.0, ls.CROSSBOW, ls.GUARD), (4, 6, 200, 2.0, ls.SHIELD, [(2, 6), (7, 6)])],
        obstacles=[(BOX, "Crate", -5, 0.5, -3), (BOX, "SecondCrate", 5, 0.5, -3), (BOX, "DroppedCrate", -5, 4, 1.5),
                   (BALL, "Ball", 8, 0.5, -8), (BALL, "DroppedBall", 5, 5, 0.5)],
        props=[(-9, -9, 1.5, (0, 35, 0)), (9, 11, 2.5, (0, -45, 0))],
        bonuses=[(-7, -4, 4.0), (0, 4, 4.0), (8, 4, 3.0)]),
    18: dict(
        ink=32, sky=(0.55, 0.75, 0.95), fog=(0.86, 0.92, 0.98), sun=(0.92, 0.96, 1.0),
        ground=(0.82, 0.85, 0.88), wall=(0.60, 0.68, 0.80), prop=(0.46, 0.50, 0.64),
        # A lower floor with a pit, and a terrace a step up across the far half where the crossbow
        # stands behind a block.
        floors=[(18, 6, 0, -9, 0), (3, 4, -7.5, -4, 0), (11, 4, 3.5, -4, 0), (18, 2, 0, -1, 0),
                (18, 12, 0, 6, 0.4)],
        pits=[(4, 4, -4, -4)],
        blocks=[(3, 1, 4, 8, 0), (1.2, 1.2, -5, 3, 30)],
        spawn=(2, -10, 0),
        enemies=[(3, -3, 200, 1.0, ls.FIST, [(1, -3), (6, -3)]), (-2, 5, 180, 1.0, [(-3, 5), (1, 5)]),
                 (-5, 9, 150, 2.0, ls.SHIELD, [(-6, 9), (-2, 9)]), (4, 10.5, 180, 1.0, ls.CROSSBOW, ls.GUARD)],
        obstacles=[(BOX, "Crate", -4, 0.5, -7), (BOX, "DroppedCrate", -4, 4, -4), (BALL, "Ball", 7, 0.5, -7)],
        props=[(-8, 11, 2.0, (0, 45, 0)), (8, 11, 2.0, (0, -45, 0))],
        bonuses=[(-7, -8, 4.0), (6, -1, 4.0), (0, 9, 3.0)]),
    19: dict(
        ink=33, sky=(0.28, 0.30, 0.45), fog=(0.50, 0.50, 0.60), sun=(0.95, 0.85, 0.75),
        ground=(0.76, 0.68, 0.56), wall=(0.46, 0.42, 0.48), prop=(0.82, 0.72, 0.42),
        # A long hall where two crossbows at the far end cover the floor; blocks to draw round give
        # the hero cover on its way.
        floors=[(18, 26, 0, 0, 0)],
        pits=[],
        blocks=[(4, 1, -4, -4, 0), (4, 1, 4, 1, 0), (4, 1, -3, 6, 0), (1.2, 1.2, 5, 8, 45)],
        spawn=(0, -11, 0),
        enemies=[(4, -6, 270, 1.0, [(2, -6), (6, -6)]), (-4, -1, 90, 1.5, ls.FIST, [(-6, -1), (-2, -1)]),
                 (2, 4, 180, 2.0, ls.SHIELD, [(0, 4), (4, 4)]), (-6, 11, 150, 1.0, ls.CROSSBOW, ls.GUARD),
                 (6, 11.5, 210, 1.0, ls.CROSSBOW, ls.GUARD)],
        obstacles=[(BALL, "Ball", -6, 0.5, -8), (BALL, "SecondBall", 6, 0.5, 3), (BOX, "Crate", 0, 0.5, 8)],
        props=[(-7.5, -11.5, 2.0, (0, 40, 0)), (7.5, -11.5, 2.0, (0, -40, 0))],
        bonuses=[(-6, -6, 4.0), (6, -2, 4.0), (-1, 2, 4.0), (0, 10, 3.0)]),
    20: dict(
        ink=35, sky=(0.75, 0.45, 0.25), fog=(0.90, 0.70, 0.50), sun=(1.0, 0.85, 0.65),
        ground=(0.62, 0.72, 0.62), wall=(0.56, 0.40, 0.32), prop=(0.92, 0.82, 0.48),
        # Everything at once: a pit in a notch of the west side, walls to draw round, a raised
        # platform at the far end, every kind of enemy, crates, balls, vanes and bonuses.
        floors=[(14, 28, 2, 0, 0), (4, 10, -7, -9, 0), (4, 10, -7, 9, 0), (6, 5, 2, 11.5, 0.4)],
        pits=[(4, 8, -7, 0)],
        blocks=[(8, 1, 0, -5, 0), (8, 1, 4, 2, 0), (1.2, 1.2, -2, 7, 30)],
        spawn=(2, -12, 0),
        enemies=[(5, -8, 270, 1.0, [(3, -8), (7, -8)]), (-3, -1, 90, 1.5, ls.FIST, [(-4, -2), (0, -2)]),
                 (6, 5, 200, 2.0, ls.SHIELD, [(4, 5), (8, 5)]), (-6.5, 11, 150, 1.0, ls.CROSSBOW, ls.GUARD),
                 (2, 12, 180, 2.0, ls.SHIELD, ls.GUARD), (7, 11, 200, 1.0, ls.CROSSBOW, ls.GUARD)],
        obstacles=[(BOX, "Crate", -4, 0.5, 1), (BOX, "DroppedCrate", -7, 4, -1), (BALL, "Ball", -4, 0.5, -8),
                   (BALL, "DroppedBall", -7, 5, 2)],
        props=[(8, -13, 2.0, (0, 45, 0)), (-8, 13.5, 1.5, (0, -35, 0))],
        bonuses=[(-6, -7, 4.0), (7, -2, 4.0), (-3, 4, 4.0), (5, 9, 3.0)]),
}


def pit_pieces(index, pit, material):
    """The Space over the hole (it replaces the floor slab the table listed there) and the
    DestroyArea under it."""
    sx, sz, x, z = pit
    cover = {"id": f"pit_{index}", "name": f"Pit{index}", "position": [x, -0.25, z], "components": [
        {"type": "MeshRenderer", "fields": {"_mesh": "Box", "_size": [sx, 0.5, sz], "_material": material}},
        {"type": "BoxCollider", "fields": {"_size": [sx, 0.5, sz]}},
        {"type": "Environment::Level::Space", "fields": {"_collider": {"ref": f"pit_{index}"}}},
        {"type": "NavMeshObstacle"}]}
    bottom = {"id": f"pit_{index}_bottom", "name": f"PitBottom{index}", "position": [x, -6, z], "components": [
        {"type": "BoxCollider", "fields": {"_isTrigger": True, "_size": [sx + 2, 4, sz + 2]}},
        {"type": "Environment::Level::DestroyArea", "fields": {"_layers": ["Obstacle"]}}]}
    return [cover, bottom]


def prop(index, x, z, speed, rotation, material):
    arm = {"_mesh": "Box", "_size": [2.2, 0.2, 0.2], "_material": material}
    return {"id": f"prop_{index}", "name": f"Pinwheel{index}", "position": [x, 0, z], "children": [
        {"name": "Post", "position": [0, 1.2, 0], "components": [
            {"type": "MeshRenderer", "fields": {"_mesh": "Cylinder", "_radius": 0.12, "_height": 2.4,
                                                "_material": material}}]},
        {"name": "Vanes", "position": [0, 2.5, 0], "components": [
            {"type": "MeshRenderer", "fields": arm},
            {"type": "Environment::Level::SmoothRotation", "fields": {"_speed": speed, "_rotation": list(rotation)}}],
         "children": [{"name": "Cross", "rotation": [0, 90, 0], "components": [
             {"type": "MeshRenderer", "fields": arm}]}]}]}


def scene(number, arena):
    floors = arena["floors"] + [(sx, sz, x, z, 0) for sx, sz, x, z in arena["pits"]]
    level = dict(arena, floors=floors)
    out = ls.scene(number, level)
    root = out["objects"][0]
    paint = ls.materials(f"Level_{number}")
    groups = {child["id"]: child for child in root["children"]}
    # The floor slabs listed for the pits make way for the pits' own pieces.
    pit_floors = {f"floor_{len(arena['floors']) + i}" for i in range(1, len(arena["pits"]) + 1)}
    ground = groups["ground"]
    ground["children"] = [f for f in ground["children"] if f["id"] not in pit_floors]
    for i, pit in enumerate(arena["pits"], 1):
        ground["children"] += pit_pieces(i, pit, paint["Wall"])
    top = arena["floors"]
    obstacles = [{"prefab": prefab, "id": f"obstacle_{i}", "name": name,
                  "position": [x, ls.height_at(floors, x, z) + y, z]}
                 for i, (prefab, name, x, y, z) in enumerate(arena["obstacles"], 1)]
    props = [prop(i, x, z, speed, rotation, paint["Prop"]) for i, (x, z, speed, rotation) in enumerate(arena["props"], 1)]
    bonuses = [{"prefab": "Bonuses/Ink", "id": f"bonus_{i}", "name": f"InkBonus{i}",
                "position": [x, ls.height_at(top, x, z), z],
                "overrides": {"ink": {"fields": {"_value": value}}}}
               for i, (x, z, value) in enumerate(arena["bonuses"], 1)]
    at = root["children"].index(groups["walls"]) + 1
    root["children"][at:at] = [{"id": "obstacles", "name": "Obstacles", "children": obstacles},
                               {"id": "props", "name": "Props", "children": props},
                               {"id": "bonuses", "name": "Bonuses", "children": bonuses}]
    return out


def main():
    for number, arena in sorted(ARENAS.items()):
        name = f"Level_{number}"
        ls.write(ls.ROOT / "scenes" / f"{name}.json", scene(number, arena), GENERATOR)
        ls.write_look(name, arena, GENERATOR)
        asset = {"generator": GENERATOR, "type": "Level", "fields": {"_passed": False, "_levelPrefab": {"prefab": f"Levels/{name}"},
                                             "_ink": arena["ink"]}}
        (ls.ROOT / "resources" / "Levels" / f"{name}.json").write_text(json.dumps(asset) + "\n")
        template = {"generator": GENERATOR, "root": {"name": name, "components": [{"type": "LevelPrefab"}]}}
        (ls.ROOT / "prefabs" / "Levels" / f"{name}.json").write_text(json.dumps(template) + "\n")
        ls.register(name)


if __name__ == "__main__":
    main()
