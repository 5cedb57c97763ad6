#!/usr/bin/env python3
"""Writes Level_11, the level of the moving pieces: its scene assets/scenes/Level_11.json, its sky
assets/resources/Material/Sky/Level_11.json, its palette (assets/resources/Material/Level_11/Ground,
Wall and Prop), its template assets/prefabs/Levels/Level_11.json and its
level asset assets/resources/Levels/Level_11.json, and lists it after the other levels in
assets/resources/User/UserProgress.json.

The scene is laid out as the other levels are (one root named after the scene: Environment, Ground,
Walls, Points, NPC) with these pieces besides:

    Pit            a Space along the east side, over nothing: boxes and balls bounce off it once
                   and fall through it, humanoids walk on it, and no path may be drawn over it
    PitBottom      a DestroyArea under the pit that removes the moving pieces that fall in
    Obstacles      crates (one on the floor by the pit, one dropped onto the pit as the level
                   starts) and a ball, instances of Obstacles/Box and Obstacles/Ball
    Pinwheel       a prop in a corner that turns slowly (SmoothRotation)
    NPC            a crossbow enemy at the far end that shoots at the hero once it comes within range

Change it here and run it again rather than editing the files by hand:

    python3 tools/pieces_level.py
"""

import json
import pathlib

import level_scenes

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/pieces_level.py"
NAME = "Level_11"
# The level's own palette: the floor, the walls and the pit's cover, the pinwheel.
PALETTE = {"Ground": (0.78, 0.82, 0.64), "Wall": (0.66, 0.60, 0.54), "Prop": (0.54, 0.66, 0.74)}
GROUND, WALL, PROP = ({"asset": f"Material/{NAME}/{part}"} for part in PALETTE)
WALL_HEIGHT = 1.2
# A little more than the level before it: each level gives more ink than the last.
INK = 22

SKY = (0.45, 0.70, 0.80)
FOG = (0.70, 0.84, 0.88)
SUN = (1.0, 0.96, 0.88)
# The drawable floor (size x, size z, centre x, centre z) and, east of it, the pit's cover.
FLOOR = (14, 22, 0, 0)
PIT = (4, 22, 9, 0)
SPAWN = (0, -9, 0)
CROSSBOW_ENEMY = (0, 7, 180)
# Crates and the ball: (prefab, name, x, height, z).
OBSTACLES = [("Obstacles/Box", "Crate", 5.5, 0.5, -4), ("Obstacles/Box", "DroppedCrate", 9, 4, 6),
             ("Obstacles/Ball", "Ball", -4, 0.5, -3)]


def color(rgb):
    return [*rgb, 1.0]


def slab(oid, name, size, position, material, marker, layer="Default"):
    return {"id": oid, "name": name, "layer": layer, "position": list(position), "components": [
        {"type": "MeshRenderer", "fields": {"_mesh": "Box", "_size": list(size), "_material": material}},
        {"type": "BoxCollider", "fields": {"_size": list(size)}},
        {"type": marker}]}


def walls():
    x0 = FLOOR[2] - FLOOR[0] / 2
    x1 = PIT[2] + PIT[0] / 2
    z0, z1 = FLOOR[3] - FLOOR[1] / 2, FLOOR[3] + FLOOR[1] / 2
    cx, cz, w, d, y = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0, WALL_HEIGHT / 2
    return [slab("wall_north", "WallNorth", (w + 2, WALL_HEIGHT, 1), (cx, y, z1 + 0.5), WALL, "Environment::Level::Wall"),
            slab("wall_south", "WallSouth", (w + 2, WALL_HEIGHT, 1), (cx, y, z0 - 0.5), WALL, "Environment::Level::Wall"),
            slab("wall_west", "WallWest", (1, WALL_HEIGHT, d), (x0 - 0.5, y, cz), WALL, "Environment::Level::Wall"),
            slab("wall_east", "WallEast", (1, WALL_HEIGHT, d), (x1 + 0.5, y, cz), WALL, "Environment::Level::Wall")], \
        (cx, cz, max(w, d))


def pit():
    sx, sz, x, z = PIT
    cover = slab("pit", "Pit", (sx, 0.5, sz), (x, -0.25, z), WALL, "Environment::Level::Space")
    cover["components"][2]["fields"] = {"_collider": {"ref": "pit"}}
    bottom = {"id": "pit_bottom", "name": "PitBottom", "position": [x, -6, z], "components": [
        {"type": "BoxCollider", "fields": {"_isTrigger": True, "_size": [sx + 2, 4, sz + 2]}},
        {"type": "Environment::Level::DestroyArea", "fields": {"_layers": ["Obstacle"]}}]}
    return [cover, bottom]


def pinwheel():
    arm = {"_mesh": "Box", "_size": [2.2, 0.2, 0.2], "_material": PROP}
    return {"id": "pinwheel", "name": "Pinwheel", "position": [-6, 0, 10], "children": [
        {"name": "Post", "position": [0, 1.2, 0], "components": [
            {"type": "MeshRenderer", "fields": {"_mesh": "Cylinder", "_radius": 0.12, "_height": 2.4,
                                                "_material": PROP}}]},
        {"name": "Vanes", "position": [0, 2.5, 0], "components": [
            {"type": "MeshRenderer", "fields": arm},
            {"type": "Environment::Level::SmoothRotation", "fields": {"_speed": 2.0, "_rotation": [0, 40, 0]}}],
         "children": [{"name": "Cross", "rotation": [0, 90, 0], "components": [
             {"type": "MeshRenderer", "fields": arm}]}]}]}


def camera_point(oid, name, position, offset):
    return {"id": oid, "name": name, "position": list(position),
            "components": [{"type": "CameraPoint", "fields": {"_view": 0, "_offset": list(offset)}}]}


def scene():
    wall_objects, (cx, cz, extent) = walls()
    sx, sz, syaw = SPAWN
    ex, ez, eyaw = CROSSBOW_ENEMY
    enemies = [{"prefab": "NPC/CrossbowEnemy", "id": "enemy_1", "name": "Crossbowman", "position": [ex, 0, ez],
                "rotation": [0, eyaw, 0]}]
    obstacles = [{"prefab": prefab, "id": f"obstacle_{i}", "name": name, "position": [x, y, z]}
                 for i, (prefab, name, x, y, z) in enumerate(OBSTACLES, 1)]
    centre = (cx, 0, cz)
    points = {"id": "points", "name": "Points",
              "components": [{"type": "LevelPoints", "fields": {
                  "_characterSpawnPoint": {"ref": "spawn"},
                  "_farCameraInMenu": {"ref": "camera_far"}, "_nearCameraInMenu": {"ref": "camera_near"}}}],
              "children": [
                  {"id": "spawn", "name": "SpawnPoint", "position": [sx, 0, sz], "rotation": [0, syaw, 0],
                   "components": [{"type": "SpawnPoint"}]},
                  camera_point("camera_far", "FarCamera", centre, (0, extent * 0.9, -extent * 0.8)),
                  camera_point("camera_near", "NearCamera", centre, (0, extent * 0.55, -extent * 0.6))]}
    environment = {"id": "environment", "name": "Environment", "components": [
        {"type": "LevelParameters", "fields": {"_sky": {"asset": f"Material/Sky/{NAME}"},
                                               "_fog": color(FOG), "_light": color(SUN)}},
        {"type": "LevelBootstrap", "fields": {"_parameters": {"ref": "environment"}}}]}
    fx, fz, x, z = FLOOR
    floor = slab("floor_1", "Floor1", (fx, 0.5, fz), (x, -0.25, z), GROUND, "Environment::Level::Floor")
    root = {"id": "level", "name": NAME,
            "components": [{"type": "LevelPrefab", "fields": {"_points": {"ref": "points"},
                                                               "_container": {"ref": "npc"}}}],
            "children": [
                environment,
                {"id": "ground", "name": "Ground", "children": [floor] + pit()},
                {"id": "walls", "name": "Walls", "children": wall_objects},
                {"id": "obstacles", "name": "Obstacles", "children": obstacles},
                pinwheel(),
                points,
                {"id": "npc", "name": "NPC", "components": [{"type": "NPCContainer", "fields": {
                    "_npc": [{"ref": e["id"]} for e in enemies]}}], "children": enemies}]}
    return {"objects": [root]}


def write(path, data, indent=1):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"generator": GENERATOR, **data}, indent=indent) + "\n")


def main():
    write(ROOT / "scenes" / f"{NAME}.json", scene())
    write(ROOT / "resources" / "Material" / "Sky" / f"{NAME}.json",
          {"type": "Material", "fields": {"_color": color(SKY), "_shader": "Skybox/Gradient"}})
    for part, rgb in PALETTE.items():
        write(ROOT / "resources" / "Material" / NAME / f"{part}.json",
              {"type": "Material", "fields": {"_color": color(rgb), "_shader": "Standard/Opaque"}})
    (ROOT / "prefabs" / "Levels" / f"{NAME}.json").write_text(
        json.dumps({"generator": GENERATOR, "root": {"name": NAME, "components": [{"type": "LevelPrefab"}]}}) + "\n")
    (ROOT / "resources" / "Levels" / f"{NAME}.json").write_text(json.dumps(
        {"generator": GENERATOR, "type": "Level", "fields": {"_passed": False, "_levelPrefab": {"prefab": f"Levels/{NAME}"}, "_ink": INK}}) + "\n")
    level_scenes.register(NAME)


if __name__ == "__main__":
    main()
