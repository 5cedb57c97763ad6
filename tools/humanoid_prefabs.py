#!/usr/bin/env python3
"""Writes the humanoid prefabs: the hero assets/prefabs/Characters/Hero.json and the plain enemy
assets/prefabs/NPC/Enemy.json.

Both are the standard mannequin of docs/animation-format.md: a root carrying the humanoid, its
behaviour machine, and a body object holding health, physics body, capsule, animator, skeleton and
ragdoll, with the twelve bones below it. Each bone is a kinematic body with a small collider on the
"Ragdoll" layer, held to its parent bone by a joint, and a child "Shape" that draws it.
Change the mannequin here and run it again rather than editing the prefabs by hand.
Run it from anywhere: python3 tools/humanoid_prefabs.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefabs")

PRIMARY = 1  # PhysicalEnvironment::PhysicalFlow::Primary
GLOBAL_VIEW = 0  # CameraPoint::View::Global

BONES = ["pelvis", "spine", "chest", "head", "upperArmLeft", "lowerArmLeft", "upperArmRight", "lowerArmRight",
         "upperLegLeft", "lowerLegLeft", "upperLegRight", "lowerLegRight"]
PARENT = {"pelvis": None, "spine": "pelvis", "chest": "spine", "head": "chest", "upperArmLeft": "chest",
          "lowerArmLeft": "upperArmLeft", "upperArmRight": "chest", "lowerArmRight": "upperArmRight",
          "upperLegLeft": "pelvis", "lowerLegLeft": "upperLegLeft", "upperLegRight": "pelvis",
          "lowerLegRight": "upperLegRight"}
# Local rest positions of HumanoidSkeleton::BuildStandard: each bone's origin is its joint.
OFFSET = {"pelvis": [0, 0.95, 0], "spine": [0, 0.1, 0], "chest": [0, 0.22, 0], "head": [0, 0.28, 0],
          "upperArmLeft": [-0.19, 0.2, 0], "lowerArmLeft": [0, -0.28, 0], "upperArmRight": [0.19, 0.2, 0],
          "lowerArmRight": [0, -0.28, 0], "upperLegLeft": [-0.1, -0.05, 0], "lowerLegLeft": [0, -0.44, 0],
          "upperLegRight": [0.1, -0.05, 0], "lowerLegRight": [0, -0.44, 0]}

# The flesh of each bone, in the bone's frame: the collider and the drawn shape are the same solid.
# The shins stop a few centimetres above the soles, so standing bones do not touch the ground.
SHAPE = {
    "pelvis": {"kind": "Box", "center": [0, 0, 0], "size": [0.3, 0.18, 0.2]},
    "spine": {"kind": "Box", "center": [0, 0.11, 0], "size": [0.28, 0.2, 0.18]},
    "chest": {"kind": "Box", "center": [0, 0.14, 0], "size": [0.34, 0.26, 0.2]},
    "head": {"kind": "Sphere", "center": [0, 0.13, 0], "radius": 0.11},
    "upperArm": {"kind": "Capsule", "center": [0, -0.14, 0], "radius": 0.05, "height": 0.28},
    "lowerArm": {"kind": "Capsule", "center": [0, -0.13, 0], "radius": 0.045, "height": 0.27},
    "upperLeg": {"kind": "Capsule", "center": [0, -0.22, 0], "radius": 0.07, "height": 0.44},
    "lowerLeg": {"kind": "Capsule", "center": [0, -0.215, 0], "radius": 0.06, "height": 0.41},
}
# About 60 kg in all, heavier towards the trunk so the solver stays calm.
MASS = {"pelvis": 10, "spine": 8, "chest": 10, "head": 4, "upperArm": 2, "lowerArm": 1.5, "upperLeg": 6,
        "lowerLeg": 4}

TWIST_AXIS = [0, 1, 0]  # every bone runs along its local y
SWING_AXIS = [1, 0, 0]  # forward and back
# Ball joints: (low twist, high twist, swing about x, swing about z), degrees.
BALL = {"spine": (-15, 15, 25, 15), "chest": (-15, 15, 25, 15), "head": (-40, 40, 40, 30),
        "upperArm": (-40, 40, 80, 60), "upperLeg": (-20, 20, 60, 30)}
# Hinges about x from the rest pose: a positive x bends a knee back, a negative x an elbow forward;
# the two degrees past straight keep the rest pose off the limit.
HINGE = {"lowerArm": (-130, 2), "lowerLeg": (-2, 130)}

CAPSULE = {"radius": 0.35, "height": 1.8}
# The hero's run: world units per second of flow time, and the share of the remaining turn per second.
SPEED_MOVEMENT = 5.0
SPEED_ROTATION = 10.0
BODY_MASS = 60


def kind(bone):
    """The bone's kind without its side: upperArmLeft and upperArmRight are both upperArm."""
    for side in ("Left", "Right"):
        if bone.endswith(side):
            return bone[: -len(side)]
    return bone


def component(type_name, fields=None, enabled=True, id_=None):
    c = {"type": type_name}
    if id_:
        c["id"] = id_
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def ref(id_):
    return {"ref": id_}


def collider(shape):
    if shape["kind"] == "Box":
        return component("BoxCollider", {"_isTrigger": True, "_center": shape["center"], "_size": shape["size"]})
    if shape["kind"] == "Sphere":
        return component("SphereCollider",
                         {"_isTrigger": True, "_center": shape["center"], "_radius": shape["radius"]})
    return component("CapsuleCollider", {"_isTrigger": True, "_center": shape["center"],
                                         "_radius": shape["radius"], "_height": shape["height"]})


def renderer(shape, material):
    fields = {"_mesh": shape["kind"], "_material": {"asset": material}}
    if shape["kind"] == "Box":
        fields["_size"] = shape["size"]
    else:
        fields["_radius"] = shape["radius"]
    if shape["kind"] == "Capsule":
        fields["_height"] = shape["height"]
    return component("MeshRenderer", fields)


def joint(bone):
    k = kind(bone)
    fields = {"_connectedBody": ref(PARENT[bone]), "_anchor": [0, 0, 0]}
    if k in HINGE:
        low, high = HINGE[k]
        fields.update({"_axis": SWING_AXIS, "_useLimits": True, "_minLimit": low, "_maxLimit": high})
        return component("HingeJoint", fields)
    low, high, swing1, swing2 = BALL[k]
    fields.update({"_axis": TWIST_AXIS, "_swingAxis": SWING_AXIS, "_lowTwistLimit": low,
                   "_highTwistLimit": high, "_swing1Limit": swing1, "_swing2Limit": swing2})
    return component("CharacterJoint", fields)


def bone_object(bone, material, carried=None):
    """`carried` maps a bone to the objects it holds (an enemy's sword in its right hand)."""
    carried = carried or {}
    shape = SHAPE[kind(bone)]
    components = [
        component("Rigidbody", {"_mass": MASS[kind(bone)], "_isKinematic": True, "_angularDrag": 0.5}),
        collider(shape),
    ]
    if PARENT[bone]:
        components.append(joint(bone))
    draw = {"id": bone + "Shape", "name": "Shape", "layer": "Ragdoll", "position": shape["center"],
            "components": [renderer(shape, material)]}
    children = [draw] + list(carried.get(bone, [])) + [bone_object(child, material, carried) for child in BONES
                                                       if PARENT[child] == bone]
    return {"id": bone, "name": bone, "layer": "Ragdoll", "position": OFFSET[bone], "components": components,
            "children": children}


def state_machine(machine_type, states):
    """The machine placed stopped, its states and transitions disabled: the machine switches them."""
    return {"id": "machine", "name": "StateMachine",
            "components": [component(machine_type, {"_firstState": ref(states[0]["id"])}, enabled=False,
                                     id_="stateMachine")],
            "children": states}


def humanoid(name, root_type, tag, material, health, machine, extra_root_components=(), extra_fields=None,
             body_extras=(), ink=None, fight=None):
    """`fight` is what the humanoid fights with (see hero_attack, enemy_weapons): components of its
    body object, objects its bones carry, fields of its body and renderers to add."""
    fight = fight or {}
    body_fields = {"_healthContainer": ref("body"), "_ragdoll": ref("body"), "_rigidbody": ref("body"),
                   "_collider": ref("body"), "_animator": ref("body")}
    body_fields.update(fight.get("body_fields", {}))
    body_components = [component("Body", body_fields), component("HealthContainer", {"_health": health}, id_="health")]
    if ink is not None:
        body_fields["_inkContainer"] = ref("body")
        body_components.append(component("InkContainer", {"_ink": ink}))
    body_components += [
        component("Rigidbody", {"_mass": BODY_MASS, "_freezeRotation": True}),
        component("CapsuleCollider", {"_center": [0, CAPSULE["height"] / 2, 0], "_radius": CAPSULE["radius"],
                                      "_height": CAPSULE["height"]}),
        component("Animator", {"_controller": {"asset": "Animation/Humanoid"}}),
        # No bone list: the bones sit at the standard paths.
        component("HumanoidSkeleton"),
        component("Ragdoll", {"_pelvis": ref("pelvis"), "_rigidbodies": [ref(b) for b in BONES],
                              "_colliders": [ref(b) for b in BONES]}),
    ] + list(fight.get("body_components", []))
    body = {"id": "body", "name": "Body", "tag": tag, "layer": tag, "components": body_components,
            "children": [bone_object("pelvis", material, fight.get("carried"))] + list(body_extras)}
    fields = {"_physicalFlow": PRIMARY, "_animators": [ref("body")], "_rigidbodies": [ref("body")],
              "_renderer": [ref(b + "Shape") for b in BONES] + [ref(r) for r in fight.get("renderers", [])],
              "_stateMachine": ref("machine"), "_body": ref("body")}
    fields.update(extra_fields or {})
    root_components = ([component(root_type, fields, id_="humanoid")] + list(extra_root_components) +
                       list(fight.get("root_components", [])))
    return {"root": {"id": "root", "name": name, "tag": tag, "layer": tag, "components": root_components,
                     "children": [machine, body]}}


def path_line():
    """The line the hero's drawn path leaves on the ground, lifted a little so the ground never hides it."""
    return component("CharacterPathLine", {"_character": ref("root"), "_container": ref("root"),
                                           "_trailPrefab": {"prefab": "Path/Line"}, "_offset": [0, 0.05, 0]})


def dead_transition(id_):
    """Every state of the hero leaves for death the moment its health runs out."""
    return {"id": id_, "name": "CharacterDeadTransition", "components": [
        component("CharacterDeadTransition", {"_targetState": ref("dead"), "_container": ref("body")},
                  enabled=False)]}


def hero():
    # Idle until the finger goes down on the drawing window's start area; drawing until it is lifted
    # over a path worth running; running until the next finger goes down. Each state keeps its own
    # way into death.
    def draw_transition(id_):
        return {"id": id_, "name": "CharacterPathDrawTransition", "components": [
            component("CharacterPathDrawTransition", {"_targetState": ref("pathDraw"), "_character": ref("root")},
                      enabled=False)]}

    machine = state_machine("CharacterStateMachine", [
        {"id": "idle", "name": "Idle",
         "components": [component("IdleState", {"_transitions": [ref("idleToDead"), ref("idleToDraw")]},
                                  enabled=False)],
         "children": [dead_transition("idleToDead"), draw_transition("idleToDraw")]},
        {"id": "pathDraw", "name": "PathDraw",
         "components": [component("CharacterPathDrawState", {"_character": ref("root"),
                                                             "_transitions": [ref("drawToDead"), ref("drawToFollow")]},
                                  enabled=False)],
         "children": [dead_transition("drawToDead"),
                      {"id": "drawToFollow", "name": "CharacterPathFollowTransition", "components": [
                          component("CharacterPathFollowTransition",
                                    {"_targetState": ref("pathFollow"), "_container": ref("root")}, enabled=False)]}]},
        {"id": "pathFollow", "name": "PathFollow",
         "components": [component("CharacterPathFollowState",
                                  {"_character": ref("root"), "_speedMovement": SPEED_MOVEMENT,
                                   "_speedRotation": SPEED_ROTATION,
                                   "_transitions": [ref("followToDead"), ref("followToDraw")]},
                                  enabled=False, id_="followState")],
         "children": [dead_transition("followToDead"), draw_transition("followToDraw")]},
        {"id": "dead", "name": "Dead",
         "components": [component("CharacterDeadState", {"_character": ref("root"), "_transitions": []},
                                  enabled=False, id_="deadState")]},
    ])
    # The camera point rides on the body, which is what moves when the hero runs.
    camera_points = {"id": "cameraPoints", "name": "CameraPoints",
                     "components": [component("CharacterCameraPoints", {"_inGame": ref("inGame")})],
                     "children": [{"id": "inGame", "name": "InGame", "components": [
                         component("CameraPoint", {"_view": GLOBAL_VIEW, "_offset": [0, 9, -6]})]}]}
    return humanoid("Hero", "CharacterPrefab", "Character", "Material/Hero", 1.0, machine,
                    extra_root_components=[component("PointsContainer"), path_line(),
                                           component("CharacterStarter", {"_character": ref("root")})],
                    extra_fields={"_cameraPoints": ref("cameraPoints"), "_container": ref("root")},
                    body_extras=[camera_points], ink=10.0, fight=hero_attack())


# The hero's attack volume: a sphere about its body, a little wider than the capsule, so it strikes
# an enemy as it runs into it.
ATTACK_RADIUS = 0.75
ATTACK_SOUND = "Audio/Sfx/Attack"


def hero_attack():
    """The hero's side of the fight: the attack volume sits on the body object itself, which the
    preview copies onto the "Shadow" layer, so the preview hero's volume meets preview enemies only.
    The blow's sound is asked for by the attack clips (event "AttackSound") on the animator's object."""
    return {
        "body_components": [
            component("SphereCollider", {"_isTrigger": True, "_center": [0, CAPSULE["height"] / 2, 0],
                                         "_radius": ATTACK_RADIUS}),
            component("Environment::Area"),
            component("CharacterSoundAttack"),
            component("SoundsGroup", {"_clips": [{"asset": ATTACK_SOUND}]}),
        ],
        "root_components": [component("CharacterAttack", {"_character": ref("root"), "_area": ref("body")})],
    }


# The enemy's sword, held in the right hand and carried on the lower arm's bone: the blade leaves the
# fist along the forearm, tipped forward so that a hanging arm keeps it off the ground.
SWORD = {"length": 0.9, "width": 0.07, "tilt": 35, "damage": 1.0}
# Its melee tuning: the two attack clips, the reach within which it swings (body to body) and how
# fast it turns to the hero before the blow (the aim lasts 1 / speed seconds).
ENEMY_ATTACK = {"_numberAnimation": 2, "_minDistanceToAttack": 1.5, "_speedAim": 2.5}
ENEMY_FALLS = 2
ENEMY_DEATHS = 2
# After a blow or a fall the enemy stands this long (flow time) before it may strike again: the aim
# and the longest attack or fall clip.
RECOVER_TIME = 1.6


def sword(id_="sword"):
    tilt = math.radians(SWORD["tilt"])
    half = SWORD["length"] / 2
    # The grip is the hand, 0.26 below the elbow; the object sits at the blade's middle.
    centre = [0, round(-0.26 - half * math.cos(tilt), 3), round(half * math.sin(tilt), 3)]
    size = [SWORD["width"], SWORD["length"], SWORD["width"]]
    return {"id": id_, "name": "Sword", "layer": "NPC", "position": centre, "rotation": [-SWORD["tilt"], 0, 0],
            "components": [component("Sword", {"_demage": SWORD["damage"]}),
                           component("BoxCollider", {"_isTrigger": True, "_size": size}),
                           component("MeshRenderer", {"_mesh": "Box", "_size": size,
                                                      "_material": {"asset": "Material/Prop"}})]}


def enemy_weapons(weapons):
    """An enemy's melee side: `weapons` maps a bone to the weapon objects it carries. NPCAttack sits
    on the body object, where the attack clips open and close each strike."""
    ids = [w["id"] for held in weapons.values() for w in held]
    return {
        "carried": weapons,
        "body_components": [component("NPCAttack", {"_npc": ref("root"), "_weapons": [ref(i) for i in ids]},
                                      id_="npcAttack")],
        "body_fields": {"_npcAttack": ref("body")},
        "renderers": ids,
    }


def enemy_parameters(attack=None, falls=ENEMY_FALLS, deaths=ENEMY_DEATHS):
    """The random choices and tuning of the fight and the reactions, on the enemy's root."""
    return [component("AttackParameters", dict(attack or ENEMY_ATTACK), id_="attackParameters"),
            component("FallParameters", {"_numberAnimation": falls}, id_="fallParameters"),
            component("DeathParameters", {"_numberAnimation": deaths}, id_="deathParameters"),
            component("WaitingParameters", {"_waitingTime": RECOVER_TIME}, id_="recoverParameters")]


def npc_transition(id_, type_name, target, fields=None):
    return {"id": id_, "name": type_name, "components": [
        component(type_name, dict({"_targetState": ref(target)}, **(fields or {})), enabled=False)]}


def enemy_fight_states(idle_transitions):
    """Idle, attack, fall, recover and death, and the transitions between them. Each transition is one
    component that every state listing it shares, so a loss of health is remembered across states
    and makes one fall, not one per state. Death comes first in every list: it beats everything.
    `idle_transitions` are the ids of what leaves the idle state besides these."""
    health = {"_container": ref("body")}
    toDeath = npc_transition("toDeath", "NPCDeathTransition", "death", health)
    toFall = npc_transition("toFall", "NPCFallTransition", "fall", health)
    toAttack = npc_transition("toAttack", "NPCAttackTransition", "attack",
                              {"_npc": ref("root"), "_parameters": ref("attackParameters")})
    toRecover = npc_transition("toRecover", "IdleTransition", "recover")
    living = [ref("toDeath"), ref("toFall")]
    return [
        {"id": "idle", "name": "Idle",
         "components": [component("IdleState", {"_transitions": living + [ref("toAttack")] +
                                                [ref(t) for t in idle_transitions]}, enabled=False)],
         "children": [toDeath, toFall, toAttack]},
        {"id": "attack", "name": "Attack",
         "components": [component("NPCAttackState", {"_npc": ref("root"), "_parameters": ref("attackParameters"),
                                                     "_transitions": living + [ref("toRecover")]}, enabled=False)],
         "children": [toRecover]},
        {"id": "fall", "name": "Fall",
         "components": [component("NPCFallState", {"_npc": ref("root"), "_parameters": ref("fallParameters"),
                                                   "_transitions": living + [ref("toRecover")]}, enabled=False)]},
        # The blow or the fall plays out; a hit meanwhile is a new fall, and afterwards the enemy may
        # strike again.
        {"id": "recover", "name": "Recover",
         "components": [component("WaitingState", {"_transitionsInWaiting": living,
                                                   "_parameters": ref("recoverParameters"),
                                                   "_humanoid": ref("root"),
                                                   "_transitions": living + [ref("toAttack")] +
                                                   [ref(t) for t in idle_transitions]}, enabled=False)]},
        {"id": "death", "name": "Death",
         "components": [component("NPCDeathState", {"_npc": ref("root"), "_parameters": ref("deathParameters"),
                                                    "_transitions": []}, enabled=False)]},
    ]


def enemy():
    machine = state_machine("NPCStateMachine", enemy_fight_states([]))
    return humanoid("Enemy", "NPCPrefab", "NPC", "Material/Enemy", 1.0, machine,
                    extra_root_components=enemy_parameters(),
                    fight=enemy_weapons({"lowerArmRight": [sword()]}))


def dump(value, indent=0, lead=0):
    """JSON indented by two, with every value that fits on its line (after `lead` characters of key)
    kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(flat) <= 110 or not isinstance(value, (dict, list)) or not value:
        return flat
    inner = " " * (indent + 2)
    if isinstance(value, dict):
        items = [inner + json.dumps(k) + ": " + dump(v, indent + 2, len(k) + 4) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(inner + dump(v, indent + 2) for v in value) + "\n" + " " * indent + "]"


def write(name, prefab):
    path = os.path.join(ROOT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(prefab) + "\n")


write("Characters/Hero", hero())
write("NPC/Enemy", enemy())
