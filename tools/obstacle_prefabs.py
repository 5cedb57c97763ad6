#!/usr/bin/env python3
"""Writes the prefabs of the level's moving pieces: the crossbow bolt assets/prefabs/Combat/Arrow.json
and the obstacles assets/prefabs/Obstacles/Box.json and Obstacles/Ball.json.

Each belongs to the real world (flow tag Primary): while the player draws it freezes, see-through,
and its preview copy goes on moving. The bolt has no simulated body of its own in the preview's
lists: it flies by setting its transform, and its kinematic body only lets its trigger meet the
static walls. Change them here and run it again rather than editing the prefabs by hand.
Run it from anywhere: python3 tools/obstacle_prefabs.py
"""
import json
import os

# The moving pieces' own layer: they meet the level, the humanoids and one another, but never the
# preview copies, so a copy made where its real piece stands is not pushed off it.
LAYER = "Obstacle"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefabs")

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/obstacle_prefabs.py"

PRIMARY = 1  # PhysicalEnvironment::PhysicalFlow::Primary

# The bolt: world units per second of its flow's time (0 would draw 3 or 4 for each bolt), the
# hero's health it takes (the hero starts with 1), and how long it flies before it vanishes.
ARROW = {"_speed": 4.0, "_damage": 0.5, "_lifeTime": 6.0}
ARROW_LENGTH = 0.5
BOX_SIZE = 1.0
BOX_MASS = 5.0
BALL_RADIUS = 0.5
BALL_MASS = 3.0


def component(type_name, fields=None, id_=None):
    c = {"type": type_name}
    if id_:
        c["id"] = id_
    if fields:
        c["fields"] = fields
    return c


def ref(id_):
    return {"ref": id_}


def arrow():
    size = [0.06, 0.06, ARROW_LENGTH]
    return {"root": {
        "id": "root", "name": "Arrow", "layer": LAYER,
        "components": [
            component("Arrow", {"_physicalFlow": PRIMARY, "_renderer": [ref("shaft"), ref("tip")]}),
            component("Rigidbody", {"_isKinematic": True, "_useGravity": False}),
            component("BoxCollider", {"_isTrigger": True, "_size": size}),
            component("ArrowMovement", {"_arrow": ref("root"), "_speed": ARROW["_speed"]}, id_="movement"),
            component("ArrowDamage", {"_arrow": ref("root"), "_targetTag": "Character", "_damage": ARROW["_damage"]},
                      id_="damage"),
            component("ArrowDestroy", {"_arrow": ref("root"), "_lifeTime": ARROW["_lifeTime"]}, id_="lifetime"),
            # The streak behind the bolt, which tells where it comes from.
            component("TrailRenderer", {"_time": 0.35, "_startWidth": 0.05, "_endWidth": 0.0,
                                        "_minVertexDistance": 0.05, "_material": {"asset": "Material/Prop"}}),
        ],
        "children": [
            {"id": "shaft", "name": "Shaft", "layer": LAYER, "components": [
                component("MeshRenderer", {"_mesh": "Box", "_size": size, "_material": {"asset": "Material/Prop"}})]},
            {"id": "tip", "name": "Tip", "layer": LAYER, "position": [0, 0, ARROW_LENGTH / 2],
             "rotation": [90, 0, 0], "components": [
                component("MeshRenderer", {"_mesh": "Cone", "_radius": 0.06, "_height": 0.14,
                                           "_material": {"asset": "Material/Enemy"}})]},
        ]}}


def obstacle(type_name, name, collider, mesh, mass):
    return {"root": {
        "id": "root", "name": name, "layer": LAYER,
        "components": [
            component(type_name, {"_physicalFlow": PRIMARY, "_rigidbodies": [ref("root")], "_renderer": [ref("root")]}),
            component("Rigidbody", {"_mass": mass}),
            collider,
            mesh,
        ]}}


def box():
    size = [BOX_SIZE] * 3
    return obstacle("Environment::Level::Obstacle::Box", "Box", component("BoxCollider", {"_size": size}),
                    component("MeshRenderer", {"_mesh": "Box", "_size": size, "_material": {"asset": "Material/Prop"}}),
                    BOX_MASS)


def ball():
    return obstacle("Environment::Level::Obstacle::Ball", "Ball", component("SphereCollider", {"_radius": BALL_RADIUS}),
                    component("MeshRenderer", {"_mesh": "Sphere", "_radius": BALL_RADIUS,
                                               "_material": {"asset": "Material/Prop"}}),
                    BALL_MASS)


def write(name, prefab):
    path = os.path.join(ROOT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps({"generator": GENERATOR, **prefab}, indent=2) + "\n")


write("Combat/Arrow", arrow())
write("Obstacles/Box", box())
write("Obstacles/Ball", ball())
