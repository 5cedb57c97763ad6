#!/usr/bin/env python3
"""Writes the humanoid prefabs: the hero assets/prefabs/Characters/Hero.json, the levels' plain enemy
assets/prefabs/NPC/Enemy.json (a sword fighter), the three kinds of enemy NPC/SwordFighter,
NPC/FistFighter and NPC/ShieldBearer (which loses its shield to the first blow), and the crossbow
enemy NPC/CrossbowEnemy, which shoots bolts from afar under an exclamation mark.

All are the standard mannequin of docs/animation-format.md: a root carrying the humanoid, its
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

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/humanoid_prefabs.py"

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
        component("Animator", {"_controller": {"asset": fight.get("controller", "Animation/Humanoid")}}),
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
    # The camera point rides on the body, which is what moves when the hero runs. Its field of view
    # asks for a long lens: the play camera takes the narrowest one the arena still fits through
    # within the drawing ray's reach, so it stands far back and its lag behind the finger while a
    # path is drawn turns the picture only a little.
    camera_points = {"id": "cameraPoints", "name": "CameraPoints",
                     "components": [component("CharacterCameraPoints", {"_inGame": ref("inGame")})],
                     "children": [{"id": "inGame", "name": "InGame", "components": [
                         component("CameraPoint", {"_view": GLOBAL_VIEW, "_offset": [0, 9, -6],
                                                   "_fieldOfView": 20})]}]}
    return humanoid("Hero", "CharacterPrefab", "Character", "Material/Hero", 1.0, machine,
                    extra_root_components=[component("PointsContainer"), path_line(),
                                           component("CharacterStarter", {"_character": ref("root")})],
                    extra_fields={"_cameraPoints": ref("cameraPoints"), "_container": ref("root")},
                    body_extras=[camera_points], ink=10.0, fight=hero_attack())


# The hero's attack volume: a sphere about its body, a little wider than the capsule, so it strikes
# an enemy as it runs into it. An enemy's weapon that touches it touches the hero.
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
# Its melee tuning: the three attack clips, the reach within which it swings (body to body) and how
# fast it turns to the hero before the blow (the aim lasts 1 / speed seconds).
ENEMY_ATTACK = {"_numberAnimation": 3, "_minDistanceToAttack": 1.5, "_speedAim": 2.5}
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


def drawn(obj):
    return any(c["type"] == "MeshRenderer" for c in obj["components"])


def enemy_weapons(weapons):
    """An enemy's melee side: `weapons` maps a bone to the weapon objects it carries. NPCAttack sits
    on the body object, where the attack clips open and close each strike."""
    ids = [w["id"] for held in weapons.values() for w in held]
    return {
        "carried": {bone: list(held) for bone, held in weapons.items()},
        "body_components": [component("NPCAttack", {"_npc": ref("root"), "_weapons": [ref(i) for i in ids]},
                                      id_="npcAttack")],
        "body_fields": {"_npcAttack": ref("body")},
        "renderers": [w["id"] for held in weapons.values() for w in held if drawn(w)],
    }


def enemy_parameters(attack=None, falls=ENEMY_FALLS, deaths=ENEMY_DEATHS):
    """The random choices and tuning of the fight and the reactions, on the enemy's root."""
    return [component("AttackParameters", dict(attack or ENEMY_ATTACK), id_="attackParameters"),
            component("FallParameters", {"_numberAnimation": falls}, id_="fallParameters"),
            component("DeathParameters", {"_numberAnimation": deaths}, id_="deathParameters"),
            component("WaitingParameters", {"_waitingTime": RECOVER_TIME}, id_="recoverParameters")]


def npc_transition(id_, type_name, target, fields=None):
    """A transition component, placed on the object of a state that lists it (fewer objects make
    cheaper preview copies); states reference it by its id."""
    return component(type_name, dict({"_targetState": ref(target)}, **(fields or {})), enabled=False, id_=id_)


def enemy_fight_states(idle_transitions, reel=None, recover_transitions=None):
    """Idle, attack, fall, recover and death, and the transitions between them. Each transition is one
    component that every state listing it shares, so a loss of health is remembered across states
    and makes one fall, not one per state. Death comes first in every list: it beats everything.
    `idle_transitions` are the ids of what leaves the idle state besides these, `recover_transitions`
    (the same unless given) what leaves the recover state once its wait is over. `reel` replaces the
    idle state's way into the fall by what a shield bearer does (shield_bearer_reel)."""
    if recover_transitions is None:
        recover_transitions = idle_transitions
    health = {"_container": ref("body")}
    toDeath = npc_transition("toDeath", "NPCDeathTransition", "death", health)
    toFall = npc_transition("toFall", "NPCFallTransition", "fall", health)
    toAttack = npc_transition("toAttack", "NPCAttackTransition", "attack",
                              {"_npc": ref("root"), "_parameters": ref("attackParameters")})
    toRecover = npc_transition("toRecover", "IdleTransition", "recover")
    living = [ref("toDeath"), ref("toFall")]
    struck = [ref("toDeath"), ref(reel["from idle"])] if reel else living
    fall_next = reel["after the fall"] if reel else "toRecover"
    states = [
        {"id": "idle", "name": "Idle",
         "components": [component("IdleState", {"_transitions": struck + [ref("toAttack")] +
                                                [ref(t) for t in idle_transitions]}, enabled=False),
                        toDeath, toFall, toAttack]},
        {"id": "attack", "name": "Attack",
         "components": [component("NPCAttackState", {"_npc": ref("root"), "_parameters": ref("attackParameters"),
                                                     "_transitions": struck + [ref("toRecover")]}, enabled=False),
                        toRecover]},
        {"id": "fall", "name": "Fall",
         "components": [component("NPCFallState", {"_npc": ref("root"), "_parameters": ref("fallParameters"),
                                                   "_transitions": living + [ref(fall_next)]}, enabled=False)]},
        # The blow or the fall plays out; a hit meanwhile is a new fall (for a shield bearer a new
        # rebound), and afterwards the enemy may strike again.
        {"id": "recover", "name": "Recover",
         "components": [component("WaitingState", {"_transitionsInWaiting": struck,
                                                   "_parameters": ref("recoverParameters"),
                                                   "_humanoid": ref("root"),
                                                   "_transitions": struck + [ref("toAttack")] +
                                                   [ref(t) for t in recover_transitions]}, enabled=False)]},
        {"id": "death", "name": "Death",
         "components": [component("NPCDeathState", {"_npc": ref("root"), "_parameters": ref("deathParameters"),
                                                    "_transitions": []}, enabled=False)]},
    ]
    return states + (reel["states"] if reel else [])


# The enemy's patrol and chase. A real enemy walks its patrol path (PathPoints of the level scene, set
# per enemy through the "path" override) until the hero comes within CHASE_FROM, chases it on the
# navigation mesh, and goes back to its patrol once the hero is farther than PATROL_FROM.
PATROL_TURN = 5.0
PATROL_FROM = 7.0
CHASE_FROM = 5.0
CHASE_SPEED = 3.0  # until the Primary flow first changes; then 1 or 2, drawn per enemy
CHASE_TURN = 8.0
CHASE_STOP = 1.0  # the chase stands here, inside the sword's reach
AGENT = {"_speed": CHASE_SPEED, "_acceleration": 20.0, "_stoppingDistance": 0.0, "_radius": 0.4,
         "_height": CAPSULE["height"], "_updateRotation": False}
# What leaves the recover state toward the chase or the patrol once a blow or a fall has played out.
# The idle stance has no such way: an enemy started there stands and fights what comes into reach.
TO_PATROL_OR_CHASE = ["toChase", "toPatrol"]


def enemy_behaviour_components():
    """On the enemy's root: what starts its machine and the tuning of its patrol and chase."""
    return [component("NPCStarter", {"_npc": ref("root")}, id_="starter"),
            component("PathContainer", {"_path": []}, id_="path"),
            component("PathFollowParameters", {"_speedRotation": PATROL_TURN, "_maxDistanceToTarget": PATROL_FROM},
                      id_="patrol"),
            component("FollowTargetParameters", {"_speedMovement": CHASE_SPEED, "_speedRotation": CHASE_TURN,
                                                  "_minDistanceToTarget": CHASE_STOP,
                                                  "_maxDistanceToTarget": CHASE_FROM}, id_="chase")]


def enemy_agent():
    """On the body, which it moves: switched on by the chase only."""
    return component("NavMeshAgent", AGENT, enabled=False, id_="agent")


def patrol_and_chase_states(struck):
    """Patrol, the machine's first state, and chase. Both can still be struck (`struck`: the fight
    states' shared ways into death and the fall or rebound), die and strike; the patrol leaves for
    the chase when the hero is near, the chase for the patrol when it is far again."""
    to_chase = npc_transition("toChase", "NPCFollowTargetTransition", "chaseState",
                              {"_npc": ref("root"), "_parameters": ref("chase")})
    to_patrol = npc_transition("toPatrol", "NPCPathFollowTransition", "patrolState",
                               {"_npc": ref("root"), "_parameters": ref("patrol")})
    fight = [ref(t) for t in struck] + [ref("toAttack")]
    return [
        {"id": "patrolState", "name": "Patrol",
         "components": [component("NPCPathFollowState", {"_npc": ref("root"), "_parameters": ref("patrol"),
                                                         "_container": ref("path"),
                                                         "_transitions": fight + [ref("toChase")]}, enabled=False),
                        to_chase]},
        {"id": "chaseState", "name": "Chase",
         "components": [component("NPCFollowTargetState", {"_npc": ref("root"), "_agent": ref("agent"),
                                                           "_parameters": ref("chase"),
                                                           "_transitions": fight + [ref("toPatrol")]}, enabled=False),
                        to_patrol]},
    ]


# The shield bearer's rebound: 2 units back and 0.6 up in two thirds of a second, pulled toward the
# moving goal harder as it goes.
REBOUND = {"_jumpCurve": [[0, 0], [0.5, 1], [1, 0]], "_reboundCurve": [[0, 0.25], [1, 1]], "_speed": 1.5,
           "_height": 0.6, "_length": 2.0}


def shield_bearer_reel():
    """A struck shield bearer jumps back (the rebound) and falls as it lands (the fall sees the loss
    the rebound took), and the fall ends in letting go of the shield, which the first blow leaves on
    the floor. Wherever an ordinary enemy would fall, a shield bearer rebounds."""
    toRebound = npc_transition("toRebound", "NPCReboundTransition", "rebound", {"_container": ref("body")})
    toDrop = npc_transition("toDrop", "NPCDropShieldTransition", "dropShield")
    return {
        "from idle": "toRebound",
        "after the fall": "toDrop",
        "states": [
            {"id": "rebound", "name": "Rebound",
             "components": [component("NPCReboundState", dict(REBOUND, _npc=ref("root"),
                                                              _transitions=[ref("toDeath"), ref("toFall")]),
                                      enabled=False), toRebound]},
            {"id": "dropShield", "name": "DropShield",
             "components": [component("NPCDropShieldState", {"_npc": ref("root"), "_shield": ref("shield"),
                                                             "_transitions": [ref("toDeath"), ref("toRecover")]},
                                      enabled=False), toDrop]},
        ],
    }


def fist(id_, side):
    """A fist fighter's fist: a small trigger ball at the end of the lower arm, where the hand is."""
    return {"id": id_, "name": "Fist" + side, "layer": "NPC", "position": [0, -0.27, 0],
            "components": [component("Hand", {"_demage": 1.0}),
                           component("SphereCollider", {"_isTrigger": True, "_radius": 0.15})]}


# Carried on the left forearm, its face forward.
SHIELD = {"size": [0.5, 0.65, 0.06], "position": [0, -0.15, 0.1]}


def shield():
    return {"id": "shield", "name": "Shield", "layer": "NPC", "position": SHIELD["position"],
            "components": [component("Shield", {"_collider": ref("shield")}),
                           component("BoxCollider", {"_isTrigger": True, "_size": SHIELD["size"]}),
                           component("MeshRenderer", {"_mesh": "Box", "_size": SHIELD["size"],
                                                      "_material": {"asset": "Material/Prop"}})]}


def enemy(name="Enemy", health=1.0, weapons=None, attack=None, falls=ENEMY_FALLS, reel=None,
          controller="Animation/Humanoid", carried=None):
    """An enemy fighting with `weapons` (bone -> weapon objects), also carrying `carried` (bone ->
    other objects, drawn with it); see enemy_fight_states for its machine."""
    # It patrols first, chases the hero that comes near, and fights what comes into reach.
    struck = ["toDeath", reel["from idle"] if reel else "toFall"]
    machine = state_machine("NPCStateMachine",
                            patrol_and_chase_states(struck) + enemy_fight_states([], reel, TO_PATROL_OR_CHASE))
    fight = enemy_weapons(weapons or {"lowerArmRight": [sword()]})
    fight["body_components"] = fight["body_components"] + [enemy_agent()]
    fight["controller"] = controller
    for bone, objects in (carried or {}).items():
        fight["carried"].setdefault(bone, []).extend(objects)
        fight["renderers"] += [o["id"] for o in objects]
    return humanoid(name, "NPCPrefab", "NPC", "Material/Enemy", health, machine,
                    extra_root_components=enemy_parameters(attack, falls) + enemy_behaviour_components(),
                    fight=fight)


# A fist's reach is the arm's: it swings once the hero is this close, body to body.
FIST_ATTACK = dict(ENEMY_ATTACK, _minDistanceToAttack=1.3)


def sword_fighter():
    return enemy("SwordFighter")


def fist_fighter():
    return enemy("FistFighter", weapons={"lowerArmRight": [fist("fistRight", "Right")],
                                         "lowerArmLeft": [fist("fistLeft", "Left")]}, attack=FIST_ATTACK)


def shield_bearer():
    return enemy("ShieldBearer", health=2.0, reel=shield_bearer_reel(), controller="Animation/ShieldBearer",
                 carried={"lowerArmLeft": [shield()]})


# The crossbow enemy's tuning: it starts shooting once the hero is nearer than the range (body to
# body), each aim lasts 1 / speed seconds (shorter than the 0.8 s attack clip, so the bolt leaves while
# the clip still plays), and the crossbow recharges for the recovery time from the start of each aim.
CROSSBOW = {"_minDistanceToTarget": 9.0, "_speedAim": 2.0, "_recoveryTime": 2.5}
# The stay between two visits to the shooting state: a little longer than the aim.
RELOAD_TIME = 0.6
# The muzzle, in the body's frame: at chest height and far enough ahead of the capsule that a bolt
# leaving it never touches its own shooter.
POINT_SHOT = [0, 1.3, 0.8]


def crossbow_weapon():
    """Held in the right hand like the sword, drawn only: the bolts start at the body's muzzle."""
    size = [0.5, 0.06, 0.12]
    return {"id": "crossbow", "name": "Crossbow", "layer": "NPC", "position": [0, -0.28, 0.1],
            "components": [component("MeshRenderer", {"_mesh": "Box", "_size": size,
                                                      "_material": {"asset": "Material/Prop"}})]}


def exclamation_mark():
    """The warning over the enemy's head: a canvas of its own whose one window follows the head on
    screen and fades in while the enemy aims. It catches no pointer, so it never stands in the way of
    a finger drawing a path under it."""
    mark = {"id": "mark", "name": "ExclamationMark", "active": False,
            "components": [
                component("RectTransform", {"_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0.5, 0],
                                            "_sizeDelta": [70, 70]}),
                component("CanvasGroup", {"_alpha": 0, "_blocksRaycasts": False}),
                component("UIWindow"),
                component("WorldAnchor", {"_target": ref("head"), "_offset": [0, 0.45, 0]})],
            "children": [
                {"name": "Disc", "components": [
                    component("Image", {"_color": [1, 0.8, 0.1, 1], "_cornerRadius": 35, "_raycastTarget": False})]},
                {"name": "Sign", "components": [
                    component("Text", {"_text": "!", "_fontSize": 56, "_alignment": 4, "_color": [0.15, 0.1, 0, 1]})]}]}
    return {"id": "markCanvas", "name": "MarkCanvas",
            "components": [component("Canvas", {"_referenceResolution": [1080, 1920], "_matchWidthOrHeight": 0.5,
                                                "_sortingOrder": 5})],
            "children": [mark]}


def crossbow_enemy_states():
    """Idle until the hero is in range; then it goes round shooting and reloading: each visit to the
    shooting state fires one bolt if the crossbow is charged (and none otherwise), the reload lets the
    aim play out, and the hero's range is tested again. A crossbow that charged while the enemy stood
    idle so fires at once, and then at every recharge. After a fall it recovers and goes round again."""
    health = {"_container": ref("body")}
    toDeath = npc_transition("toDeath", "NPCDeathTransition", "death", health)
    toFall = npc_transition("toFall", "NPCFallTransition", "fall", health)
    toShot = npc_transition("toShot", "NPCShotWithCrossbowTransition", "shot",
                            {"_npc": ref("root"), "_minDistanceToTarget": CROSSBOW["_minDistanceToTarget"]})
    toRecover = npc_transition("toRecover", "IdleTransition", "recover")
    toReload = npc_transition("toReload", "IdleTransition", "reload")
    living = [ref("toDeath"), ref("toFall")]
    return [
        {"id": "idle", "name": "Idle",
         "components": [component("IdleState", {"_transitions": living + [ref("toShot")]}, enabled=False),
                        toDeath, toFall, toShot]},
        {"id": "shot", "name": "ShotWithCrossbow",
         "components": [component("NPCShotWithCrossbowState",
                                  {"_npc": ref("root"), "_crossbow": ref("body"), "_accumulator": ref("accumulator"),
                                   "_exlamationMark": ref("mark"), "_speedAim": CROSSBOW["_speedAim"],
                                   "_transitions": living + [ref("toReload")]}, enabled=False),
                        toReload]},
        {"id": "reload", "name": "Reload",
         "components": [component("WaitingState", {"_transitionsInWaiting": living,
                                                   "_parameters": ref("reloadParameters"),
                                                   "_humanoid": ref("root"),
                                                   "_transitions": living + [ref("toShot")]}, enabled=False)]},
        {"id": "fall", "name": "Fall",
         "components": [component("NPCFallState", {"_npc": ref("root"), "_parameters": ref("fallParameters"),
                                                   "_transitions": living + [ref("toRecover")]}, enabled=False),
                        toRecover]},
        {"id": "recover", "name": "Recover",
         "components": [component("WaitingState", {"_transitionsInWaiting": living,
                                                   "_parameters": ref("recoverParameters"),
                                                   "_humanoid": ref("root"),
                                                   "_transitions": living + [ref("toShot")]}, enabled=False)]},
        {"id": "death", "name": "Death",
         "components": [component("NPCDeathState", {"_npc": ref("root"), "_parameters": ref("deathParameters"),
                                                    "_transitions": []}, enabled=False)]},
    ]


def crossbow_enemy():
    machine = state_machine("NPCStateMachine", crossbow_enemy_states())
    fight = {
        "carried": {"lowerArmRight": [crossbow_weapon()]},
        "body_components": [component("Crossbow", {"_arrowPrefab": {"prefab": "Combat/Arrow"},
                                                   "_pointShot": ref("pointShot")})],
        "renderers": ["crossbow"],
    }
    point_shot = {"id": "pointShot", "name": "PointShot", "position": POINT_SHOT}
    prefab = humanoid("CrossbowEnemy", "NPCPrefab", "NPC", "Material/Enemy", 1.0, machine,
                      extra_root_components=enemy_parameters() + [
                          # It stands its ground: started once the hero is in, it never patrols or chases.
                          component("NPCStarter", {"_npc": ref("root")}, id_="starter"),
                          component("WaitingParameters", {"_waitingTime": RELOAD_TIME}, id_="reloadParameters"),
                          component("Accumulator", {"_humanoid": ref("root"),
                                                    "_recoveryTime": CROSSBOW["_recoveryTime"]},
                                    id_="accumulator")],
                      body_extras=[point_shot], fight=fight)
    prefab["root"]["children"].append(exclamation_mark())
    return prefab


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
        f.write(dump({"generator": GENERATOR, **prefab}) + "\n")


# Hit feedback: what a hurt humanoid shows and how hard it shakes the player's device. The effect
# templates come from tools/feedback_prefabs.py; the vibration is (milliseconds, strengths X to Y - 1,
# on a phone's 1 to 255 scale). The hero's own hurt is felt harder than the blows it lands.
HERO_HIT = {"source": "CharacterGettingDamagedEffect", "field": "_character",
            "effects": ["Effects/Burst", "Effects/Sparks"], "vibration": (80, 140, 200)}
ENEMY_HIT = {"source": "NPC::Effect::NPCDeathEffect", "field": "_npc",
             "effects": ["Effects/Burst", "Effects/Sparks", "Effects/Dust"], "vibration": (40, 60, 120)}


def with_hit_feedback(prefab, hit):
    """Adds the object that turns the humanoid's hits into an effect and a vibration: the source, and
    beside it the EffectGroup and the Vibration that answer it."""
    milliseconds, low, high = hit["vibration"]
    prefab["root"]["children"].append({"id": "hitFeedback", "name": "HitFeedback", "components": [
        component(hit["source"], {hit["field"]: ref("root")}),
        component("VisualEffect::EffectGroup", {"_effects": [{"prefab": e} for e in hit["effects"]]}),
        component("Vibration", {"_milliseconds": milliseconds, "_rangeVibrationAmplitude": {"X": low, "Y": high}}),
    ]})
    return prefab


write("Characters/Hero", with_hit_feedback(hero(), HERO_HIT))
write("NPC/Enemy", with_hit_feedback(enemy(), ENEMY_HIT))
write("NPC/SwordFighter", with_hit_feedback(sword_fighter(), ENEMY_HIT))
write("NPC/FistFighter", with_hit_feedback(fist_fighter(), ENEMY_HIT))
write("NPC/ShieldBearer", with_hit_feedback(shield_bearer(), ENEMY_HIT))
write("NPC/CrossbowEnemy", with_hit_feedback(crossbow_enemy(), ENEMY_HIT))
