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


def bone_object(bone, material):
    shape = SHAPE[kind(bone)]
    components = [
        component("Rigidbody", {"_mass": MASS[kind(bone)], "_isKinematic": True, "_angularDrag": 0.5}),
        collider(shape),
    ]
    if PARENT[bone]:
        components.append(joint(bone))
    draw = {"id": bone + "Shape", "name": "Shape", "layer": "Ragdoll", "position": shape["center"],
            "components": [renderer(shape, material)]}
    children = [draw] + [bone_object(child, material) for child in BONES if PARENT[child] == bone]
    return {"id": bone, "name": bone, "layer": "Ragdoll", "position": OFFSET[bone], "components": components,
            "children": children}


def state_machine(machine_type, states):
    """The machine placed stopped, its states and transitions disabled: the machine switches them."""
    return {"id": "machine", "name": "StateMachine",
            "components": [component(machine_type, {"_firstState": ref(states[0]["id"])}, enabled=False)],
            "children": states}


def humanoid(name, root_type, tag, material, health, machine, extra_root_components=(), extra_fields=None,
             body_extras=(), ink=None):
    body_fields = {"_healthContainer": ref("body"), "_ragdoll": ref("body"), "_rigidbody": ref("body"),
                   "_collider": ref("body"), "_animator": ref("body")}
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
    ]
    body = {"id": "body", "name": "Body", "tag": tag, "layer": tag, "components": body_components,
            "children": [bone_object("pelvis", material)] + list(body_extras)}
    fields = {"_physicalFlow": PRIMARY, "_animators": [ref("body")], "_rigidbodies": [ref("body")],
              "_renderer": [ref(b + "Shape") for b in BONES], "_stateMachine": ref("machine"), "_body": ref("body")}
    fields.update(extra_fields or {})
    root_components = [component(root_type, fields, id_="humanoid")] + list(extra_root_components)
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
                    body_extras=[camera_points], ink=10.0)


# The enemy's patrol and chase. A real enemy walks its patrol path (PathPoints of the level scene, set
# per enemy through the "path" override) until the hero comes within CHASE_FROM, chases it on the
# navigation mesh, and goes back to its patrol once the hero is farther than PATROL_FROM.
PATROL_TURN = 5.0
PATROL_FROM = 7.0
CHASE_FROM = 5.0
CHASE_SPEED = 3.0  # until the Primary flow first changes; then 1 or 2, drawn per enemy
CHASE_TURN = 8.0
CHASE_STOP = 1.0  # the chase stands here; the melee attack takes over from there
AGENT = {"_speed": CHASE_SPEED, "_acceleration": 20.0, "_stoppingDistance": 0.0, "_radius": 0.4,
         "_height": CAPSULE["height"], "_updateRotation": False}


def enemy_behaviour_components():
    """On the enemy's root: what starts its machine and the tuning of its patrol and chase."""
    return [component("NPCStarter", {"_npc": ref("root")}),
            component("PathContainer", {"_path": []}, id_="path"),
            component("PathFollowParameters", {"_speedRotation": PATROL_TURN, "_maxDistanceToTarget": PATROL_FROM},
                      id_="patrol"),
            component("FollowTargetParameters", {"_speedMovement": CHASE_SPEED, "_speedRotation": CHASE_TURN,
                                                  "_minDistanceToTarget": CHASE_STOP,
                                                  "_maxDistanceToTarget": CHASE_FROM}, id_="chase")]


def enemy_agent():
    """On the body, which it moves: switched on by the chase only."""
    return component("NavMeshAgent", AGENT, enabled=False, id_="agent")


def patrol_and_chase_states():
    """Patrol first; the chase when the hero is near; back to the patrol when it is far again."""
    def to_chase(id_):
        return {"id": id_, "name": "NPCFollowTargetTransition", "components": [
            component("NPCFollowTargetTransition", {"_targetState": ref("chaseState"), "_npc": ref("root"),
                                                    "_parameters": ref("chase")}, enabled=False)]}

    def to_patrol(id_):
        return {"id": id_, "name": "NPCPathFollowTransition", "components": [
            component("NPCPathFollowTransition", {"_targetState": ref("patrolState"), "_npc": ref("root"),
                                                  "_parameters": ref("patrol")}, enabled=False)]}

    return [
        {"id": "patrolState", "name": "Patrol",
         "components": [component("NPCPathFollowState", {"_npc": ref("root"), "_parameters": ref("patrol"),
                                                         "_container": ref("path"),
                                                         "_transitions": [ref("patrolToChase")]}, enabled=False)],
         "children": [to_chase("patrolToChase")]},
        {"id": "chaseState", "name": "Chase",
         "components": [component("NPCFollowTargetState", {"_npc": ref("root"), "_agent": ref("agent"),
                                                           "_parameters": ref("chase"),
                                                           "_transitions": [ref("chaseToPatrol")]}, enabled=False)],
         "children": [to_patrol("chaseToPatrol")]},
    ]


def enemy():
    machine = state_machine("NPCStateMachine", patrol_and_chase_states())
    prefab = humanoid("Enemy", "NPCPrefab", "NPC", "Material/Enemy", 1.0, machine,
                      extra_root_components=enemy_behaviour_components())
    body = next(child for child in prefab["root"]["children"] if child["id"] == "body")
    body["components"].append(enemy_agent())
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
        f.write(dump(prefab) + "\n")


write("Characters/Hero", hero())
write("NPC/Enemy", enemy())
