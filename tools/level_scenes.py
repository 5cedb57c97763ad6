#!/usr/bin/env python3
"""Writes the ten level scenes assets/scenes/Level_1.json ... Level_10.json, their sky materials
assets/resources/Material/Sky/Level_N.json and their palettes (assets/resources/Material/Level_N/Ground,
Wall and Prop: the floor, the walls and blocks, the props) from the table LEVELS below.

Each scene is one root object named after the scene (the level asset's template carries the same
name, and the generator loads the scene by it):

    Level_N            LevelPrefab -> Points, NPC
      Environment      LevelParameters (sky, fog, sun colour) and LevelBootstrap applying them
      Ground           drawable floors (Floor) on layer Default (the drawing ray's mask covers it)
      Walls            borders (Wall) and blocks (StaticObstacle), also on Default: no path over them
      Points           LevelPoints -> SpawnPoint, FarCamera, NearCamera (CameraPoint children)
      NPC              NPCContainer listing every enemy below it (instances of NPC/Enemy)
      Patrols          one object per enemy holding the PathPoints it patrols between

Change the table here, not the scene files, and run:

    python3 tools/level_scenes.py
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/level_scenes.py"
# Each level is painted in its own palette; the pieces of one surface share one material.
PALETTE = ("Ground", "Wall", "Prop")
WALL_HEIGHT = 1.2
# An enemy patrols across its facing, this far to each side of where it stands, unless the level
# gives its own patrol (a list of (x, z) points) or GUARD: then it stands where it is placed and fights
# whatever comes into its reach, without patrolling or chasing (the first level's lone sword fighter).
GUARD = "guard"
PATROL_HALF = 1.5
# What an enemy is, when not the plain sword fighter: the later levels bring in the fist fighter,
# who swings from closer, and the shield bearer, who takes two blows and jumps back from the first.
FIST = "NPC/FistFighter"
SHIELD = "NPC/ShieldBearer"
# The crossbow enemy stands its ground and shoots (a GUARD always: it has no patrol or chase).
CROSSBOW = "NPC/CrossbowEnemy"

# Per level: sky zenith colour, fog colour, sun colour; the palette: ground (the floors), wall (the
# walls round them) and prop (blocks and posts), pastel floors that the red enemies, the blue hero
# and the light blue ink stand out against, walls and blocks a shade apart from the floor; floors as
# (size x, size z, centre x, centre z, top height); blocks as (size x, size z, centre x, centre z,
# yaw); the spawn (x, z, yaw); enemies as (x, z, yaw, health), then optionally its kind (FIST, SHIELD
# or CROSSBOW) and its patrol (points or GUARD).
LEVELS = [
    dict(sky=(0.35, 0.55, 0.85), fog=(0.75, 0.84, 0.93), sun=(1.0, 0.95, 0.85),
         ground=(0.56, 0.69, 0.47), wall=(0.8, 0.75, 0.67), prop=(0.86, 0.62, 0.32),
         floors=[(16, 16, 0, 0, 0)], blocks=[],
         spawn=(0, -6, 0), enemies=[(0, 4, 180, 1.0, GUARD)]),
    dict(sky=(0.42, 0.62, 0.90), fog=(0.80, 0.88, 0.95), sun=(1.0, 0.97, 0.90),
         ground=(0.84, 0.78, 0.56), wall=(0.6, 0.64, 0.7), prop=(0.52, 0.4, 0.3),
         floors=[(18, 14, 0, 0, 0)], blocks=[(4, 1, -3, 1, 0)],
         spawn=(-6, -5, 20), enemies=[(4, 4, 200, 1.0), (-3, 4, 180, 1.0)]),
    dict(sky=(0.95, 0.62, 0.35), fog=(0.98, 0.80, 0.62), sun=(1.0, 0.78, 0.55),
         ground=(0.66, 0.68, 0.46), wall=(0.86, 0.72, 0.56), prop=(0.5, 0.36, 0.5),
         floors=[(10, 24, 0, 0, 0)], blocks=[(3, 1, -2, -2, 0), (3, 1, 2, 3, 0)],
         spawn=(0, -10, 0), enemies=[(0, 9, 180, 1.0), (3, 6, 200, 1.0, FIST)]),
    dict(sky=(0.25, 0.35, 0.60), fog=(0.45, 0.52, 0.68), sun=(0.80, 0.85, 1.0),
         ground=(0.62, 0.66, 0.58), wall=(0.48, 0.5, 0.62), prop=(0.82, 0.74, 0.48),
         floors=[(20, 20, 0, 0, 0)], blocks=[(1, 6, 0, 0, 45), (1.2, 1.2, -5, 5, 30), (1.2, 1.2, 5, -3, 10)],
         spawn=(-7, -7, 45), enemies=[(6, 6, 225, 1.0), (6, -6, 300, 1.5), (-6, 6, 135, 1.0)]),
    dict(sky=(0.55, 0.80, 0.70), fog=(0.72, 0.90, 0.82), sun=(1.0, 1.0, 0.88),
         ground=(0.86, 0.86, 0.66), wall=(0.5, 0.66, 0.6), prop=(0.8, 0.52, 0.42),
         floors=[(12, 12, -6, 0, 0), (12, 12, 6, 0, 0.4)], blocks=[(1, 4, 0, 4, 0)],
         spawn=(-9, -3, 90), enemies=[(8, 3, 270, 1.0), (6, -3, 250, 1.0), (3, 0, 270, 2.0, SHIELD)]),
    dict(sky=(0.60, 0.40, 0.70), fog=(0.78, 0.62, 0.82), sun=(1.0, 0.85, 0.95),
         ground=(0.8, 0.76, 0.82), wall=(0.52, 0.44, 0.6), prop=(0.9, 0.74, 0.4),
         floors=[(22, 10, 0, 0, 0)], blocks=[(1, 4, -4, 1, 0), (1, 4, 4, -1, 0)],
         spawn=(-9, 0, 90), enemies=[(9, 0, 270, 1.5), (2, 3, 240, 1.0), (6, -3, 300, 1.0)]),
    dict(sky=(0.20, 0.25, 0.40), fog=(0.32, 0.35, 0.48), sun=(0.70, 0.75, 1.0),
         ground=(0.72, 0.66, 0.54), wall=(0.38, 0.4, 0.5), prop=(0.52, 0.6, 0.72),
         floors=[(18, 18, 0, 0, 0), (6, 6, 0, 11, 0.5)], blocks=[(6, 1, -4, 3, 0), (6, 1, 4, 3, 0)],
         spawn=(0, -7, 0), enemies=[(0, 11, 180, 2.0, SHIELD), (-5, 6, 160, 1.0), (5, 6, 200, 1.0), (0, 2, 180, 1.0, FIST)]),
    dict(sky=(0.90, 0.85, 0.55), fog=(0.95, 0.92, 0.75), sun=(1.0, 0.92, 0.70),
         ground=(0.9, 0.82, 0.62), wall=(0.74, 0.58, 0.42), prop=(0.46, 0.58, 0.52),
         floors=[(24, 24, 0, 0, 0)], blocks=[(2, 2, -6.5, -6.5, 15), (2, 2, 6.5, 6.5, 30), (2, 2, -6.5, 6.5, 45), (2, 2, 6.5, -6.5, 60)],
         spawn=(0, 0, 0), enemies=[(0, 9, 180, 1.0), (9, 0, 270, 1.0, FIST), (-9, 0, 90, 1.0), (0, -9, 0, 2.0, SHIELD)]),
    dict(sky=(0.30, 0.60, 0.75), fog=(0.55, 0.78, 0.85), sun=(0.95, 1.0, 1.0),
         ground=(0.74, 0.76, 0.6), wall=(0.46, 0.6, 0.62), prop=(0.86, 0.56, 0.36),
         floors=[(8, 26, -5, 0, 0), (8, 8, 3, 9, 0), (8, 8, 3, -9, 0)], blocks=[(1, 10, -1, 0, 0)],
         spawn=(-5, -11, 0), enemies=[(3, 9, 270, 2.0, SHIELD), (3, -9, 90, 1.5), (-5, 11, 180, 1.0), (-5, 4, 180, 1.0, FIST)]),
    dict(sky=(0.55, 0.15, 0.20), fog=(0.45, 0.22, 0.25), sun=(1.0, 0.72, 0.62),
         ground=(0.64, 0.78, 0.78), wall=(0.4, 0.34, 0.36), prop=(0.8, 0.7, 0.46),
         floors=[(26, 20, 0, 0, 0), (8, 6, 0, 12, 0.5)],
         blocks=[(8, 1, -6, -2, 0), (8, 1, 6, 2, 0), (1.5, 1.5, 0, 6, 45), (1.2, 1.2, -8, 6, 0)],
         spawn=(-10, -8, 30), enemies=[(0, 12, 180, 3.0, SHIELD), (-6, 5, 160, 1.5), (6, 5, 200, 1.5),
                                       (8, -5, 270, 1.0, FIST), (-2, 0, 180, 1.0, FIST)]),
]


def color(rgb):
    return [*rgb, 1.0]


def box(oid, name, size, position, material, marker, yaw=0):
    # `marker` tells the drawing ray what the piece is: Floor takes a drawn path, Wall and
    # StaticObstacle throw it away.
    obj = {"id": oid, "name": name, "position": list(position)}
    if yaw:
        obj["rotation"] = [0, yaw, 0]
    obj["components"] = [
        {"type": "MeshRenderer", "fields": {"_mesh": "Box", "_size": list(size), "_material": material}},
        {"type": "BoxCollider", "fields": {"_size": list(size)}},
        {"type": marker}]
    if marker != "Floor":
        # Walls and blocks are cut out of the enemies' navigation mesh, tops included.
        obj["components"].append({"type": "NavMeshObstacle"})
    return obj


def materials(name):
    """The level's own materials, by the palette's names."""
    return {part: {"asset": f"Material/{name}/{part}"} for part in PALETTE}


def ground(floors, material):
    # Each floor is a slab whose top is at the given height; drawable, so on layer Default.
    return [dict(box(f"floor_{i}", f"Floor{i}", (sx, 0.5, sz), (x, top - 0.25, z), material, "Floor"), layer="Default")
            for i, (sx, sz, x, z, top) in enumerate(floors, 1)]


def walls(floors, blocks, paint):
    # A wall around the box that holds every floor, then the level's blocks.
    x0 = min(x - sx / 2 for sx, sz, x, z, _ in floors)
    x1 = max(x + sx / 2 for sx, sz, x, z, _ in floors)
    z0 = min(z - sz / 2 for sx, sz, x, z, _ in floors)
    z1 = max(z + sz / 2 for sx, sz, x, z, _ in floors)
    cx, cz, w, d, y = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0, WALL_HEIGHT / 2
    out = [box("wall_north", "WallNorth", (w + 2, WALL_HEIGHT, 1), (cx, y, z1 + 0.5), paint["Wall"], "Wall"),
           box("wall_south", "WallSouth", (w + 2, WALL_HEIGHT, 1), (cx, y, z0 - 0.5), paint["Wall"], "Wall"),
           box("wall_west", "WallWest", (1, WALL_HEIGHT, d), (x0 - 0.5, y, cz), paint["Wall"], "Wall"),
           box("wall_east", "WallEast", (1, WALL_HEIGHT, d), (x1 + 0.5, y, cz), paint["Wall"], "Wall")]
    out += [box(f"block_{i}", f"Block{i}", (sx, WALL_HEIGHT, sz), (x, y, z), paint["Prop"], "StaticObstacle", yaw)
            for i, (sx, sz, x, z, yaw) in enumerate(blocks, 1)]
    out += ledge_walls(floors, (x0, x1, z0, z1), paint["Wall"])
    return out, (cx, cz, max(w, d))


LEDGE_STEP = 0.25


def ledge_walls(floors, box_bounds, material):
    """Walls along the floor edges that face a gap inside the outer walls (where two floors of
    different sizes meet), so nothing standing on a floor goes over its edge into the gap."""
    x0, x1, z0, z1 = box_bounds
    out = []

    def standing(x, z):
        return any(abs(x - fx) <= sx / 2 and abs(z - fz) <= sz / 2 for sx, sz, fx, fz, _ in floors)

    for i, (sx, sz, fx, fz, top) in enumerate(floors, 1):
        # Each edge: its fixed coordinate, the outward step, and the span along it.
        edges = [("x", fx - sx / 2, -1, fz - sz / 2, fz + sz / 2), ("x", fx + sx / 2, 1, fz - sz / 2, fz + sz / 2),
                 ("z", fz - sz / 2, -1, fx - sx / 2, fx + sx / 2), ("z", fz + sz / 2, 1, fx - sx / 2, fx + sx / 2)]
        for axis, fixed, out_dir, a, b in edges:
            if fixed <= (x0 if axis == "x" else z0) + 1e-6 or fixed >= (x1 if axis == "x" else z1) - 1e-6:
                continue  # the outer walls stand here
            runs, start = [], None
            steps = int(round((b - a) / LEDGE_STEP))
            for k in range(steps):
                t = a + (k + 0.5) * LEDGE_STEP
                px, pz = (fixed + out_dir * 0.05, t) if axis == "x" else (t, fixed + out_dir * 0.05)
                gap = not standing(px, pz)
                if gap and start is None:
                    start = a + k * LEDGE_STEP
                if not gap and start is not None:
                    runs.append((start, a + k * LEDGE_STEP))
                    start = None
            if start is not None:
                runs.append((start, b))
            for r, (ra, rb) in enumerate(runs, 1):
                length, mid = rb - ra, (ra + rb) / 2
                centre_out = fixed + out_dir * 0.25
                height = top + WALL_HEIGHT
                size = (0.5, height, length) if axis == "x" else (length, height, 0.5)
                pos = (centre_out, height / 2, mid) if axis == "x" else (mid, height / 2, centre_out)
                out.append(box(f"ledge_{i}_{axis}{'p' if out_dir > 0 else 'n'}_{r}", f"Ledge{i}", size, pos, material,
                               "Wall"))
    return out


def height_at(floors, x, z):
    tops = [top for sx, sz, fx, fz, top in floors if abs(x - fx) <= sx / 2 and abs(z - fz) <= sz / 2]
    assert tops, f"point ({x}, {z}) stands on no floor"
    return max(tops)


def in_block(blocks, x, z, margin=0.6):
    # Blocks are rotated by their yaw; test in the block's own frame.
    for sx, sz, bx, bz, yaw in blocks:
        a = math.radians(yaw)
        dx, dz = x - bx, z - bz
        lx = dx * math.cos(a) - dz * math.sin(a)
        lz = dx * math.sin(a) + dz * math.cos(a)
        if abs(lx) <= sx / 2 + margin and abs(lz) <= sz / 2 + margin:
            return True
    return False


def on_floor(floors, x, z, margin=0.6):
    return any(abs(x - fx) <= sx / 2 - margin and abs(z - fz) <= sz / 2 - margin for sx, sz, fx, fz, _ in floors)


def patrol_points(level, x, z, yaw, given):
    # Across the facing (a yaw of 0 faces +z), else along it, shortened until both ends stand clear
    # on the enemy's own floor.
    if given:
        return given
    a = math.radians(yaw)
    for axis in ((math.cos(a), -math.sin(a)), (math.sin(a), math.cos(a))):
        for half in (PATROL_HALF, PATROL_HALF * 0.66, PATROL_HALF * 0.33):
            ends = [(round(x - axis[0] * half, 2), round(z - axis[1] * half, 2)),
                    (round(x + axis[0] * half, 2), round(z + axis[1] * half, 2))]
            if all(on_floor(level["floors"], px, pz) and not in_block(level["blocks"], px, pz) and
                   height_at(level["floors"], px, pz) == height_at(level["floors"], x, z) for px, pz in ends):
                return ends
    raise AssertionError(f"no room for a patrol at ({x}, {z})")


def camera_point(oid, name, position, offset):
    return {"id": oid, "name": name, "position": list(position),
            "components": [{"type": "CameraPoint", "fields": {"_view": 0, "_offset": list(offset)}}]}


def scene(number, level):
    name = f"Level_{number}"
    floors = level["floors"]
    paint = materials(name)
    wall_objects, (cx, cz, extent) = walls(floors, level["blocks"], paint)
    sx, sz, syaw = level["spawn"]
    enemies = []
    patrols = []
    for i, (x, z, yaw, health, *rest) in enumerate(level["enemies"], 1):
        kind = rest.pop(0) if rest and rest[0] in (FIST, SHIELD, CROSSBOW) else "NPC/Enemy"
        patrol = rest
        overrides = {"health": {"fields": {"_health": health}}}
        if patrol and patrol[0] == GUARD:
            overrides["stateMachine"] = {"fields": {"_firstState": {"ref": f"enemy_{i}/idle"}}}
        else:
            points = patrol_points(level, x, z, yaw, patrol[0] if patrol else None)
            point_ids = [f"enemy_{i}_patrol_{k}" for k in range(len(points))]
            patrols.append({"id": f"enemy_{i}_patrol", "name": f"Enemy{i}Patrol", "children": [
                {"id": pid, "name": f"Point{k}", "position": [px, height_at(floors, px, pz), pz],
                 "components": [{"type": "PathPoint"}]}
                for k, (pid, (px, pz)) in enumerate(zip(point_ids, points))]})
            overrides["path"] = {"fields": {"_path": [{"ref": pid} for pid in point_ids]}}
        enemies.append({"prefab": kind, "id": f"enemy_{i}", "name": f"Enemy{i}",
                        "position": [x, height_at(floors, x, z), z], "rotation": [0, yaw, 0],
                        "overrides": overrides})
    centre = (cx, 0, cz)
    points = {"id": "points", "name": "Points",
              "components": [{"type": "LevelPoints", "fields": {
                  "_characterSpawnPoint": {"ref": "spawn"},
                  "_farCameraInMenu": {"ref": "camera_far"}, "_nearCameraInMenu": {"ref": "camera_near"}}}],
              "children": [
                  {"id": "spawn", "name": "SpawnPoint", "position": [sx, height_at(floors, sx, sz), sz],
                   "rotation": [0, syaw, 0], "components": [{"type": "SpawnPoint"}]},
                  camera_point("camera_far", "FarCamera", centre, (0, extent * 0.9, -extent * 0.8)),
                  camera_point("camera_near", "NearCamera", centre, (0, extent * 0.55, -extent * 0.6))]}
    environment = {"id": "environment", "name": "Environment", "components": [
        {"type": "LevelParameters", "fields": {"_sky": {"asset": f"Material/Sky/{name}"},
                                               "_fog": color(level["fog"]), "_light": color(level["sun"])}},
        {"type": "LevelBootstrap", "fields": {"_parameters": {"ref": "environment"}}}]}
    root = {"id": "level", "name": name,
            "components": [{"type": "LevelPrefab", "fields": {"_points": {"ref": "points"},
                                                               "_container": {"ref": "npc"}}}],
            "children": [
                environment,
                {"id": "ground", "name": "Ground", "children": ground(floors, paint["Ground"])},
                {"id": "walls", "name": "Walls", "children": wall_objects},
                points,
                {"id": "npc", "name": "NPC", "components": [{"type": "NPCContainer", "fields": {
                    "_npc": [{"ref": e["id"]} for e in enemies]}}], "children": enemies},
                {"id": "patrols", "name": "Patrols", "children": patrols}]}
    return {"objects": [root]}


def sky(level):
    return {"type": "Material", "fields": {"_color": color(level["sky"]), "_shader": "Skybox/Gradient"}}


def palette(level):
    """The palette's materials, by name: lit, opaque, in the level's colours."""
    return {part: {"type": "Material", "fields": {"_color": color(level[part.lower()]), "_shader": "Standard/Opaque"}}
            for part in PALETTE}


def register(name):
    """Appends the level to the player's level list once, after the last level listed, touching no
    other line of the file (levels are added to it by several tools)."""
    path = ROOT / "resources" / "User" / "UserProgress.json"
    text = path.read_text()
    levels = json.loads(text)["fields"]["_levels"]
    entry = f'{{"asset": "Levels/{name}"}}'
    if json.loads(entry) in levels:
        return
    last = json.dumps(levels[-1], separators=(", ", ": "))
    at = text.rindex(last) + len(last)
    indent = text[text.rindex("\n", 0, at) + 1:text.rindex(last)]
    path.write_text(text[:at] + ",\n" + indent + entry + text[at:])


def write_look(name, level, generator=GENERATOR):
    """Writes the level's sky and its palette."""
    write(ROOT / "resources" / "Material" / "Sky" / f"{name}.json", sky(level), generator)
    for part, material in palette(level).items():
        write(ROOT / "resources" / "Material" / name / f"{part}.json", material, generator)


def write(path, data, generator=GENERATOR):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"generator": generator, **data}, indent=1) + "\n")


def main():
    for number, level in enumerate(LEVELS, 1):
        write(ROOT / "scenes" / f"Level_{number}.json", scene(number, level))
        write_look(f"Level_{number}", level)


if __name__ == "__main__":
    main()
