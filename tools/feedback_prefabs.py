#!/usr/bin/env python3
"""Writes the hit effects, the ink bonus and what they need:

- assets/prefabs/Effects/{Burst,Sparks,Dust,InkGlow,InkFlash}.json: effect templates, each an Effect
  root with one particle system. The one-shot ones remove themselves (AutomaticDestroy) once their
  last particle is gone; the bonus's glow loops until the bonus stops it.
- assets/prefabs/Bonuses/Ink.json: the ink bonus (see bonus() for its parts);
- assets/resources/Material/{Bonus,Effect}.json: the bonus crystal's and the particles' colours;
- assets/resources/Animation/Bonus/Ink.json and Ink/Idle.json: the crystal's idle spin and bob.

The hero and the enemy get their hit feedback from tools/humanoid_prefabs.py (hit_feedback there),
which names these effects. Change them here, not in the files, and run:

    python3 tools/feedback_prefabs.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/feedback_prefabs.py"
PRIMARY = 1  # PhysicalEnvironment::PhysicalFlow::Primary
UP = [-90, 0, 0]  # turns a particle system's forward (+z) to the sky
BODY_HEIGHT = 1.0  # effects at a humanoid's body show at its chest, not at its feet
EFFECT_MATERIAL = {"asset": "Material/Effect"}

INK_BLUE = [0.36, 0.72, 1.0, 1.0]

# name: (particle fields, seconds until the effect object goes (None: it lives until stopped),
# height of the emitter above the effect's position)
EFFECTS = {
    # A hit on a body: a round puff of warm chips.
    "Burst": (dict(_burstCount=22, _rateOverTime=0, _duration=0.4, _startLifetime=0.45, _startSpeed=4.5,
                   _startSize=0.16, _startColor=[1.0, 0.62, 0.25, 1.0], _gravityModifier=0.6, _shapeAngle=170),
              1.0, BODY_HEIGHT),
    # A hit on a body: fast thin sparks thrown upwards.
    "Sparks": (dict(_burstCount=16, _rateOverTime=0, _duration=0.3, _startLifetime=0.3, _startSpeed=7.0,
                    _startSize=0.07, _startColor=[1.0, 0.93, 0.55, 1.0], _gravityModifier=1.5, _shapeAngle=60),
               0.8, BODY_HEIGHT),
    # A body going down: slow gray dust at the feet.
    "Dust": (dict(_burstCount=14, _rateOverTime=0, _duration=0.6, _startLifetime=0.9, _startSpeed=1.2,
                  _startSize=0.3, _startColor=[0.72, 0.68, 0.62, 0.8], _gravityModifier=-0.05, _shapeAngle=85),
             1.5, 0.1),
    # The waiting bonus's glow: a steady trickle of ink motes rising from it.
    "InkGlow": (dict(_looping=True, _burstCount=0, _rateOverTime=10, _duration=1.0, _startLifetime=0.9,
                     _startSpeed=0.7, _startSize=0.1, _startColor=INK_BLUE, _gravityModifier=0, _shapeAngle=30),
                None, 0.0),
    # The bonus taken: a flash of ink in every direction.
    "InkFlash": (dict(_burstCount=30, _rateOverTime=0, _duration=0.3, _startLifetime=0.5, _startSpeed=3.5,
                      _startSize=0.14, _startColor=INK_BLUE, _gravityModifier=0.2, _shapeAngle=180),
                 1.0, 0.0),
}

# The bonus: how much ink it gives, its pickup and attraction radii, the flight (each frame closes the
# curve's fraction of the gap; progress runs at _speed per second) and the shrinking once taken.
BONUS_VALUE = 5.0
PICKUP_RADIUS = 0.6
ATTRACTION_RADIUS = 3.0
CRYSTAL_HEIGHT = 0.8
FLIGHT_CURVE = [[0, 0.06], [1, 0.35]]
FLIGHT_SPEED = 1.2
SHRINK_CURVE = [[0, 0], [1, 1]]
SHRINK_SPEED = 4.0
PICKUP_SOUND = "Audio/Sfx/Pickup"
# Not on a layer the drawing ray sees, so a path can be drawn through a bonus.
BONUS_LAYER = "Ignore Raycast"


def component(type_name, fields=None, id_=None):
    c = {"type": type_name}
    if id_:
        c["id"] = id_
    if fields:
        c["fields"] = fields
    return c


def ref(id_):
    return {"ref": id_}


def effect(name):
    fields, lifetime, height = EFFECTS[name]
    particles = dict(fields, _material=EFFECT_MATERIAL)
    root_components = [component("VisualEffect::Effect")]
    if lifetime is not None:
        root_components.append(component("AutomaticDestroy", {"_lifeTime": lifetime}))
    emitter = {"id": "emitter", "name": "Particles", "position": [0, height, 0], "rotation": UP,
               "components": [component("ParticleSystem", particles)]}
    if height == 0.0:
        # The emitter on the root itself, so whoever spawns the effect can stop it there.
        root_components.append(component("ParticleSystem", particles))
        return {"root": {"id": "root", "name": name, "rotation": UP, "components": root_components}}
    return {"root": {"id": "root", "name": name, "components": root_components, "children": [emitter]}}


def bonus():
    """InkBonus (root, the pickup trigger): InkPrefab, InkBody, the idle Animator, InkFollowTarget,
    InkDestroy with its pickup sound, InkIdleEffect and InkDeathEffect.
      Attraction: the larger trigger whose Area starts the flight.
      Crystal: what the player sees, spun and bobbed by the idle animation.
      Glow: where the idle effect is placed."""
    root_components = [
        component("Bonuses::Ink::InkPrefab", {"_physicalFlow": PRIMARY, "_animators": [ref("root")],
                                              "_rigidbodies": [], "_renderer": [ref("crystal")],
                                              "_value": BONUS_VALUE}, id_="ink"),
        component("SphereCollider", {"_isTrigger": True, "_center": [0, CRYSTAL_HEIGHT, 0],
                                     "_radius": PICKUP_RADIUS}),
        component("Bonuses::Ink::InkBody", {"_ink": ref("root")}),
        component("Animator", {"_controller": {"asset": "Animation/Bonus/Ink"}}),
        component("Bonuses::Ink::FollowTarget::InkFollowTarget", {
            "_ink": ref("root"), "_body": ref("root"), "_area": ref("attraction"), "_animator": ref("root"),
            "_curve": FLIGHT_CURVE, "_speed": FLIGHT_SPEED}),
        component("Bonuses::Ink::InkDestroy", {"_body": ref("root"), "_curve": SHRINK_CURVE, "_speed": SHRINK_SPEED}),
        component("SoundsGroup", {"_clips": [{"asset": PICKUP_SOUND}]}),
        component("Bonuses::Ink::Effects::DeathEffect::InkDeathEffect", {
            "_effectPrefab": {"prefab": "Effects/InkFlash"}, "_ink": ref("root"), "_body": ref("root"),
            "_folder": ref("glow")}),
        component("Bonuses::Ink::Effects::IdleEffect::InkIdleEffect", {
            "_effectPrefab": {"prefab": "Effects/InkGlow"}, "_ink": ref("root"), "_folder": ref("glow")}),
    ]
    children = [
        {"id": "attraction", "name": "Attraction", "layer": BONUS_LAYER, "components": [
            component("SphereCollider", {"_isTrigger": True, "_center": [0, CRYSTAL_HEIGHT, 0],
                                         "_radius": ATTRACTION_RADIUS}),
            component("Environment::Area")]},
        {"id": "crystal", "name": "Crystal", "position": [0, CRYSTAL_HEIGHT, 0], "rotation": [0, 0, 45],
         "layer": BONUS_LAYER, "components": [
             component("MeshRenderer", {"_mesh": "Box", "_size": [0.36, 0.36, 0.36],
                                        "_material": {"asset": "Material/Bonus"}})]},
        {"id": "glow", "name": "Glow", "position": [0, CRYSTAL_HEIGHT - 0.2, 0], "layer": BONUS_LAYER},
    ]
    return {"root": {"id": "root", "name": "InkBonus", "layer": BONUS_LAYER, "components": root_components,
                     "children": children}}


def idle_clip():
    # Generic keys [time, x, y, z]: a full turn every three seconds and a bob of 0.15.
    h = CRYSTAL_HEIGHT
    return {"type": "AnimationClip", "fields": {
        "_generic": True, "_length": 3.0,
        "_rotations": [{"bone": "Crystal", "keys": [[0, 0, 0, 45], [1, 0, 120, 45], [2, 0, 240, 45],
                                                    [3, 0, 360, 45]]}],
        "_positions": [{"bone": "Crystal", "keys": [[0, 0, h, 0], [1.5, 0, h + 0.15, 0], [3, 0, h, 0]]}]}}


def idle_controller():
    return {"type": "AnimatorController", "fields": {"_parameters": [], "_layers": [{
        "name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": {"asset": "Animation/Bonus/Ink/Idle"}, "loop": True}],
        "transitions": []}]}}


def material(color, shader):
    return {"type": "Material", "fields": {"_color": color, "_shader": shader}}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"generator": GENERATOR, **data}, indent=1) + "\n")


def main():
    for name in EFFECTS:
        write(ROOT / "prefabs" / "Effects" / f"{name}.json", effect(name))
    write(ROOT / "prefabs" / "Bonuses" / "Ink.json", bonus())
    write(ROOT / "resources" / "Material" / "Bonus.json", material(INK_BLUE, "Standard/Opaque"))
    write(ROOT / "resources" / "Material" / "Effect.json", material([1, 1, 1, 1], "Particles/Additive"))
    write(ROOT / "resources" / "Animation" / "Bonus" / "Ink.json", idle_controller())
    write(ROOT / "resources" / "Animation" / "Bonus" / "Ink" / "Idle.json", idle_clip())


if __name__ == "__main__":
    main()
