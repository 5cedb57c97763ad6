#!/usr/bin/env python3
"""Writes the humanoid mannequin's clips, assets/resources/Animation/Humanoid/<Clip>.json, and the
controllers that play them, assets/resources/Animation/<Controller>.json.

Each clip is a few key poses (local Euler degrees per bone, see docs/animation-format.md). The
pelvis height of the standing and lying keys is not written by hand: it is computed so that the
body's lowest point rests on the ground, and two such grounded pelvis keys are added between
neighbouring key poses, so feet neither sink into the floor nor float while the legs bend.
Run it from anywhere: python3 tools/humanoid_clips.py
"""
import json
import math
import os

ANIMATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "resources", "Animation")
OUT = os.path.join(ANIMATION, "Humanoid")

# Every file written here says so in its first key, which the game's readers accept and skip; the
# generated-assets test checks it.
GENERATOR = "tools/humanoid_clips.py"

# The standard mannequin of HumanoidSkeleton::BuildStandard: parents and local rest positions.
BONES = ["pelvis", "spine", "chest", "head", "upperArmLeft", "lowerArmLeft", "upperArmRight", "lowerArmRight",
         "upperLegLeft", "lowerLegLeft", "upperLegRight", "lowerLegRight"]
PARENT = {"pelvis": None, "spine": "pelvis", "chest": "spine", "head": "chest", "upperArmLeft": "chest",
          "lowerArmLeft": "upperArmLeft", "upperArmRight": "chest", "lowerArmRight": "upperArmRight",
          "upperLegLeft": "pelvis", "lowerLegLeft": "upperLegLeft", "upperLegRight": "pelvis",
          "lowerLegRight": "upperLegRight"}
OFFSET = {"pelvis": (0, 0.95, 0), "spine": (0, 0.1, 0), "chest": (0, 0.22, 0), "head": (0, 0.28, 0),
          "upperArmLeft": (-0.19, 0.2, 0), "lowerArmLeft": (0, -0.28, 0), "upperArmRight": (0.19, 0.2, 0),
          "lowerArmRight": (0, -0.28, 0), "upperLegLeft": (-0.1, -0.05, 0), "lowerLegLeft": (0, -0.44, 0),
          "upperLegRight": (0.1, -0.05, 0), "lowerLegRight": (0, -0.44, 0)}
REST_Y = OFFSET["pelvis"][1]
# How far the flesh reaches below each joint, and below the far ends of the limbs and the head
# (the soles, the hands, the head's centre), so that lying poses rest on the body, not on the bones.
RADIUS = {"pelvis": 0.1, "spine": 0.1, "chest": 0.11, "head": 0.06, "upperArmLeft": 0.05, "lowerArmLeft": 0.045,
          "upperArmRight": 0.05, "lowerArmRight": 0.045, "upperLegLeft": 0.07, "lowerLegLeft": 0.055,
          "upperLegRight": 0.07, "lowerLegRight": 0.055}
ENDS = {"lowerLegLeft": ((0, -0.44, 0), 0.0), "lowerLegRight": ((0, -0.44, 0), 0.0),
        "lowerArmLeft": ((0, -0.26, 0), 0.04), "lowerArmRight": ((0, -0.26, 0), 0.04),
        "head": ((0, 0.12, 0), 0.11)}


def qmul(a, b):
    w1, x1, y1, z1 = a
    w2, x2, y2, z2 = b
    return (w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2, w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
            w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2, w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2)


def axis(index, degrees):
    half = math.radians(degrees) / 2
    v = [0, 0, 0]
    v[index] = math.sin(half)
    return (math.cos(half), v[0], v[1], v[2])


def euler(e):
    """As Transform::FromEuler: z first, then x, then y."""
    return qmul(qmul(axis(1, e[1]), axis(0, e[0])), axis(2, e[2]))


def rotate(q, v):
    return qmul(qmul(q, (0, v[0], v[1], v[2])), (q[0], -q[1], -q[2], -q[3]))[1:]


def lowest(pose):
    """The height of the pose's lowest point of flesh."""
    world = {}
    heights = []
    for b in BONES:
        local = pose.get("pelvisPos", (0, REST_Y, 0)) if b == "pelvis" else OFFSET[b]
        q = euler(pose.get(b, (0, 0, 0)))
        if PARENT[b] is None:
            position, orientation = local, q
        else:
            parentPosition, parentOrientation = world[PARENT[b]]
            offset = rotate(parentOrientation, local)
            position = tuple(parentPosition[i] + offset[i] for i in range(3))
            orientation = qmul(parentOrientation, q)
        world[b] = (position, orientation)
        heights.append(position[1] - RADIUS[b])
        if b in ENDS:
            end, depth = ENDS[b]
            heights.append(position[1] + rotate(orientation, end)[1] - depth)
    return min(heights)


def ground(pose, clearance=0.01):
    """The pose raised or lowered so that its lowest point rests on the ground."""
    p = dict(pose)
    x, y, z = p.get("pelvisPos", (0, REST_Y, 0))
    p["pelvisPos"] = (x, round(y - lowest(p) + clearance, 3), z)
    return p


def lerp(a, b, f):
    out = {}
    for k in set(a) | set(b):
        rest = (0, REST_Y, 0) if k == "pelvisPos" else (0, 0, 0)
        va, vb = a.get(k, rest), b.get(k, rest)
        out[k] = tuple(round(va[i] + (vb[i] - va[i]) * f, 3) for i in range(3))
    return out


def grounded(keys):
    """Every key on the ground, with two grounded pelvis keys in each gap."""
    out = []
    for i, (t, p) in enumerate(keys):
        out.append((t, ground(p)))
        if i + 1 < len(keys):
            t2, p2 = keys[i + 1]
            for f in (1 / 3, 2 / 3):
                between = ground(lerp(p, p2, f))
                out.append((t + (t2 - t) * f, {"pelvisPos": between["pelvisPos"], "between": True}))
    return out


def mirror(p):
    """Left and right swapped: sideways (z) and twist (y) angles change sign."""
    out = {}
    for b, v in p.items():
        if b == "pelvisPos":
            out[b] = (-v[0], v[1], v[2])
            continue
        name = b[:-4] + "Right" if b.endswith("Left") else b[:-5] + "Left" if b.endswith("Right") else b
        out[name] = (v[0], -v[1], -v[2])
    return out


def number(v):
    v = round(v, 4)
    return str(int(v)) if v == int(v) else repr(v)


def write(name, length, keys, events=()):
    """keys: (time in seconds, pose); a pose maps bones to Euler degrees and "pelvisPos" to a position."""
    rotations = [{"bone": b, "keys": [[round(t, 4)] + [float(a) for a in p.get(b, (0, 0, 0))]
                                      for t, p in keys if "between" not in p]} for b in BONES]
    positions = [{"bone": "pelvis", "keys": [[round(t, 4)] + [float(a) for a in p.get("pelvisPos", (0, REST_Y, 0))]
                                             for t, p in keys]}]
    lines = ['{', f'  "generator": "{GENERATOR}",', '  "type": "AnimationClip",', '  "fields": {', f'    "_length": {length},',
             '    "_events": [' + ', '.join(json.dumps(e) for e in events) + '],']
    for field, tracks, last in (("_rotations", rotations, False), ("_positions", positions, True)):
        lines.append(f'    "{field}": [')
        for i, track in enumerate(tracks):
            keys_text = ', '.join('[' + ', '.join(number(v) for v in k) + ']' for k in track["keys"])
            lines.append(f'      {{"bone": "{track["bone"]}", "keys": [{keys_text}]}}' + (',' if i + 1 < len(tracks) else ''))
        lines.append('    ]' + ('' if last else ','))
    lines += ['  }', '}']
    text = '\n'.join(lines) + '\n'
    doc = {"generator": GENERATOR, "type": "AnimationClip", "fields": {"_length": length, "_events": list(events),
                                               "_rotations": rotations, "_positions": positions}}
    assert json.loads(text) == doc
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(text)


# Idle: a slow breath; arms relaxed a little away from the body, knees soft.
stand = {"spine": (2, 0, 0), "chest": (0, 0, 0), "head": (-2, 0, 0),
         "upperArmLeft": (-4, 0, -7), "lowerArmLeft": (-12, 0, 0),
         "upperArmRight": (-4, 0, 7), "lowerArmRight": (-12, 0, 0),
         "upperLegLeft": (-3, 0, -2), "lowerLegLeft": (5, 0, 0),
         "upperLegRight": (-3, 0, 2), "lowerLegRight": (5, 0, 0),
         "pelvisPos": (0, 0.945, 0)}
breathe = dict(stand, chest=(-3, 0, 0), head=(0, 0, 0), upperArmLeft=(-2, 0, -9), upperArmRight=(-2, 0, 9),
               lowerArmLeft=(-15, 0, 0), lowerArmRight=(-15, 0, 0), pelvisPos=(0, 0.935, 0))
write("Idle", 2.0, grounded([(0, stand), (1.0, breathe), (2.0, stand)]))

# Run: contact with the right foot ahead, then passing, then the mirror; the body leans into the run.
reach = {"pelvis": (0, -6, 0), "spine": (10, 0, 0), "chest": (4, 8, 0), "head": (-10, 0, 0),
         "upperArmLeft": (-45, 0, -10), "lowerArmLeft": (-85, 0, 0),
         "upperArmRight": (35, 0, 10), "lowerArmRight": (-65, 0, 0),
         "upperLegLeft": (30, 0, 0), "lowerLegLeft": (55, 0, 0),
         "upperLegRight": (-40, 0, 0), "lowerLegRight": (15, 0, 0),
         "pelvisPos": (0, 0.93, 0)}
passing = {"pelvis": (0, 0, 0), "spine": (12, 0, 0), "chest": (4, 0, 0), "head": (-12, 0, 0),
           "upperArmLeft": (-5, 0, -10), "lowerArmLeft": (-80, 0, 0),
           "upperArmRight": (0, 0, 10), "lowerArmRight": (-80, 0, 0),
           "upperLegLeft": (-20, 0, 0), "lowerLegLeft": (100, 0, 0),
           "upperLegRight": (5, 0, 0), "lowerLegRight": (20, 0, 0),
           "pelvisPos": (0, 0.89, 0)}
write("Run", 0.7, [(0, reach), (0.175, passing), (0.35, mirror(reach)), (0.525, mirror(passing)), (0.7, reach)])

# Attacks swing the right arm. 0 strikes upwards (the foe stands higher), 1 slashes across at chest height.
windUp0 = {"pelvis": (0, 10, 0), "spine": (-6, 0, 0), "chest": (-6, 15, 0), "head": (-12, -10, 0),
           "upperArmRight": (-165, 0, 25), "lowerArmRight": (-70, 0, 0),
           "upperArmLeft": (-40, 0, -15), "lowerArmLeft": (-40, 0, 0),
           "upperLegLeft": (15, 0, -5), "lowerLegLeft": (15, 0, 0),
           "upperLegRight": (-20, 0, 5), "lowerLegRight": (20, 0, 0), "pelvisPos": (0, 0.91, 0)}
strike0 = {"pelvis": (0, -10, 0), "spine": (4, 0, 0), "chest": (0, -15, 0), "head": (-20, 5, 0),
           "upperArmRight": (-125, 0, 5), "lowerArmRight": (-5, 0, 0),
           "upperArmLeft": (10, 0, -20), "lowerArmLeft": (-30, 0, 0),
           "upperLegLeft": (20, 0, -5), "lowerLegLeft": (10, 0, 0),
           "upperLegRight": (-35, 0, 5), "lowerLegRight": (30, 0, 0), "pelvisPos": (0, 0.87, 0.05)}
follow0 = dict(strike0, chest=(6, -20, 0), head=(-8, 5, 0), upperArmRight=(-85, 0, -5), lowerArmRight=(-20, 0, 0),
               pelvisPos=(0, 0.88, 0.05))


def attackEvents(start, blow, end):
    """The strike opens, lands (the hero's sound) and closes."""
    return [{"time": start, "name": "StartAttack"}, {"time": blow, "name": "AttackSound"},
            {"time": end, "name": "EndAttack"}]


write("Attack0", 0.8, grounded([(0, stand), (0.25, windUp0), (0.42, strike0), (0.58, follow0), (0.8, stand)]),
      attackEvents(0.3, 0.52, 0.75))

windUp1 = {"pelvis": (0, 15, 0), "spine": (6, 0, 0), "chest": (2, 30, 0), "head": (-5, -25, 0),
           "upperArmRight": (15, 0, 85), "lowerArmRight": (-45, 0, 0),
           "upperArmLeft": (-55, 0, -10), "lowerArmLeft": (-60, 0, 0),
           "upperLegLeft": (10, 0, -8), "lowerLegLeft": (18, 0, 0),
           "upperLegRight": (-15, 0, 8), "lowerLegRight": (18, 0, 0), "pelvisPos": (0, 0.9, 0)}
slash1 = {"pelvis": (0, -12, 0), "spine": (10, 0, 0), "chest": (2, -25, 0), "head": (-8, 25, 0),
          "upperArmRight": (-90, -35, 0), "lowerArmRight": (-8, 0, 0),
          "upperArmLeft": (15, 0, -25), "lowerArmLeft": (-45, 0, 0),
          "upperLegLeft": (12, 0, -8), "lowerLegLeft": (15, 0, 0),
          "upperLegRight": (-30, 0, 8), "lowerLegRight": (25, 0, 0), "pelvisPos": (0, 0.88, 0.04)}
follow1 = dict(slash1, chest=(4, -35, 0), upperArmRight=(-75, -75, 0), lowerArmRight=(-25, 0, 0))
write("Attack1", 0.8, grounded([(0, stand), (0.25, windUp1), (0.42, slash1), (0.58, follow1), (0.8, stand)]),
      attackEvents(0.3, 0.52, 0.75))

# Falls: a blow throws the body back (0) or doubles it over (1); it stumbles and stands up again.
jolt0 = {"pelvis": (-8, 0, 0), "spine": (-15, 0, 0), "chest": (-12, 0, 0), "head": (-20, 0, 0),
         "upperArmLeft": (-70, 0, -45), "lowerArmLeft": (-30, 0, 0),
         "upperArmRight": (-65, 0, 50), "lowerArmRight": (-35, 0, 0),
         "upperLegLeft": (-25, 0, -5), "lowerLegLeft": (20, 0, 0),
         "upperLegRight": (5, 0, 5), "lowerLegRight": (10, 0, 0), "pelvisPos": (0, 0.9, -0.12)}
crouch0 = {"pelvis": (0, 0, 0), "spine": (25, 0, 0), "chest": (10, 0, 0), "head": (-15, 0, 0),
           "upperArmLeft": (-30, 0, -20), "lowerArmLeft": (-40, 0, 0),
           "upperArmRight": (-25, 0, 20), "lowerArmRight": (-40, 0, 0),
           "upperLegLeft": (-70, 0, -6), "lowerLegLeft": (95, 0, 0),
           "upperLegRight": (-55, 0, 6), "lowerLegRight": (105, 0, 0), "pelvisPos": (0, 0.62, -0.3)}
write("Fall0", 1.2, grounded([(0, stand), (0.15, jolt0), (0.5, crouch0), (0.8, crouch0), (1.2, stand)]))

double1 = {"pelvis": (15, 0, 0), "spine": (30, 0, 0), "chest": (20, 0, 0), "head": (10, 0, 0),
           "upperArmLeft": (-20, 0, -5), "lowerArmLeft": (-90, 0, 0),
           "upperArmRight": (-20, 0, 5), "lowerArmRight": (-90, 0, 0),
           "upperLegLeft": (-30, 0, 0), "lowerLegLeft": (30, 0, 0),
           "upperLegRight": (-20, 0, 0), "lowerLegRight": (25, 0, 0), "pelvisPos": (0, 0.88, -0.05)}
kneel1 = {"pelvis": (10, 0, 0), "spine": (20, 0, 0), "chest": (10, 0, 0), "head": (-10, 0, 0),
          "upperArmLeft": (-45, 0, -10), "lowerArmLeft": (-20, 0, 0),
          "upperArmRight": (-60, 0, 10), "lowerArmRight": (-30, 0, 0),
          "upperLegLeft": (-100, 0, -5), "lowerLegLeft": (100, 0, 0),
          "upperLegRight": (-5, 0, 5), "lowerLegRight": (95, 0, 0), "pelvisPos": (0, 0.55, 0.05)}
write("Fall1", 1.6, grounded([(0, stand), (0.2, double1), (0.6, kneel1), (1.1, kneel1), (1.6, stand)]))

# Deaths end lying down: 0 on the back, 1 face down after dropping to the knees.
buckle0 = {"pelvis": (-10, 0, 0), "spine": (-20, 0, 0), "chest": (-10, 0, 0), "head": (-25, 0, 0),
           "upperArmLeft": (-80, 0, -40), "lowerArmLeft": (-30, 0, 0),
           "upperArmRight": (-70, 0, 45), "lowerArmRight": (-30, 0, 0),
           "upperLegLeft": (-25, 0, -5), "lowerLegLeft": (40, 0, 0),
           "upperLegRight": (-30, 0, 5), "lowerLegRight": (50, 0, 0), "pelvisPos": (0, 0.82, -0.1)}
topple0 = {"pelvis": (-55, 0, 0), "spine": (-10, 0, 0), "chest": (-5, 0, 0), "head": (15, 0, 0),
           "upperArmLeft": (-120, 0, -50), "lowerArmLeft": (-20, 0, 0),
           "upperArmRight": (-110, 0, 55), "lowerArmRight": (-20, 0, 0),
           "upperLegLeft": (-45, 0, -8), "lowerLegLeft": (40, 0, 0),
           "upperLegRight": (-30, 0, 8), "lowerLegRight": (30, 0, 0), "pelvisPos": (0, 0.45, -0.35)}
lie0 = {"pelvis": (-90, 0, 0), "spine": (0, 0, 0), "chest": (0, 0, 0), "head": (5, 15, 0),
        "upperArmLeft": (-150, 0, -60), "lowerArmLeft": (-10, 0, 0),
        "upperArmRight": (-140, 0, 70), "lowerArmRight": (-25, 0, 0),
        "upperLegLeft": (-10, 0, -10), "lowerLegLeft": (15, 0, 0),
        "upperLegRight": (-5, 0, 12), "lowerLegRight": (8, 0, 0), "pelvisPos": (0, 0.13, -0.6)}
write("Death0", 1.2, grounded([(0, stand), (0.3, buckle0)]) + [(0.7, topple0)] +
      grounded([(1.0, lie0), (1.2, dict(lie0, head=(0, 20, 0)))]))

knees1 = {"pelvis": (10, 0, 0), "spine": (15, 0, 0), "chest": (10, 0, 0), "head": (15, 0, 0),
          "upperArmLeft": (-10, 0, -8), "lowerArmLeft": (-15, 0, 0),
          "upperArmRight": (-10, 0, 8), "lowerArmRight": (-15, 0, 0),
          "upperLegLeft": (-10, 0, -4), "lowerLegLeft": (95, 0, 0),
          "upperLegRight": (-10, 0, 4), "lowerLegRight": (95, 0, 0), "pelvisPos": (0, 0.56, -0.05)}
pitch1 = {"pelvis": (50, 0, 0), "spine": (15, 0, 0), "chest": (5, 0, 0), "head": (-20, 0, 0),
          "upperArmLeft": (-80, 0, -15), "lowerArmLeft": (-20, 0, 0),
          "upperArmRight": (-85, 0, 15), "lowerArmRight": (-20, 0, 0),
          "upperLegLeft": (-45, 0, -4), "lowerLegLeft": (90, 0, 0),
          "upperLegRight": (-45, 0, 4), "lowerLegRight": (90, 0, 0), "pelvisPos": (0, 0.5, 0.15)}
prone1 = {"pelvis": (88, 0, 0), "spine": (0, 0, 0), "chest": (0, 0, 0), "head": (-25, 30, 0),
          "upperArmLeft": (-160, 0, -35), "lowerArmLeft": (-20, 0, 0),
          "upperArmRight": (-20, 0, 15), "lowerArmRight": (-10, 0, 0),
          "upperLegLeft": (0, 0, -8), "lowerLegLeft": (10, 0, 0),
          "upperLegRight": (-15, 0, 6), "lowerLegRight": (25, 0, 0), "pelvisPos": (0, 0.13, 0.45)}
write("Death1", 1.4, grounded([(0, stand), (0.35, knees1), (0.8, pitch1), (1.1, prone1),
                               (1.4, dict(prone1, head=(-20, 35, 0)))]))

# A third attack, for enemies: a straight thrust of the right fist or blade at chest height, the body
# lunging after it.
draw2 = {"pelvis": (0, 20, 0), "spine": (2, 0, 0), "chest": (0, 25, 0), "head": (-5, -20, 0),
         "upperArmRight": (-30, 0, 25), "lowerArmRight": (-115, 0, 0),
         "upperArmLeft": (-50, 0, -15), "lowerArmLeft": (-70, 0, 0),
         "upperLegLeft": (-15, 0, -6), "lowerLegLeft": (25, 0, 0),
         "upperLegRight": (10, 0, 6), "lowerLegRight": (20, 0, 0), "pelvisPos": (0, 0.9, -0.04)}
thrust2 = {"pelvis": (0, -15, 0), "spine": (12, 0, 0), "chest": (4, -20, 0), "head": (-14, 15, 0),
           "upperArmRight": (-88, 0, 4), "lowerArmRight": (-4, 0, 0),
           "upperArmLeft": (-10, 0, -30), "lowerArmLeft": (-50, 0, 0),
           "upperLegLeft": (-45, 0, -6), "lowerLegLeft": (40, 0, 0),
           "upperLegRight": (20, 0, 6), "lowerLegRight": (15, 0, 0), "pelvisPos": (0, 0.87, 0.12)}
hold2 = dict(thrust2, upperArmRight=(-80, 0, 8), lowerArmRight=(-20, 0, 0), pelvisPos=(0, 0.88, 0.1))
write("Attack2", 0.8, grounded([(0, stand), (0.24, draw2), (0.4, thrust2), (0.58, hold2), (0.8, stand)]),
      attackEvents(0.3, 0.5, 0.72))

# The rebound's jump, played as a fall while the rebound carries the body back and up: it crouches,
# springs with its arms thrown forward to guard, and lands crouching. The feet stay on the body's
# origin; the rebound moves the body itself.
gather = {"pelvis": (12, 0, 0), "spine": (20, 0, 0), "chest": (10, 0, 0), "head": (-20, 0, 0),
          "upperArmLeft": (-60, 0, -15), "lowerArmLeft": (-70, 0, 0),
          "upperArmRight": (-60, 0, 15), "lowerArmRight": (-70, 0, 0),
          "upperLegLeft": (-60, 0, -5), "lowerLegLeft": (100, 0, 0),
          "upperLegRight": (-60, 0, 5), "lowerLegRight": (100, 0, 0), "pelvisPos": (0, 0.62, 0.05)}
spring = {"pelvis": (-10, 0, 0), "spine": (-10, 0, 0), "chest": (-5, 0, 0), "head": (-5, 0, 0),
          "upperArmLeft": (-100, 0, -25), "lowerArmLeft": (-20, 0, 0),
          "upperArmRight": (-100, 0, 25), "lowerArmRight": (-20, 0, 0),
          "upperLegLeft": (-15, 0, -4), "lowerLegLeft": (20, 0, 0),
          "upperLegRight": (5, 0, 4), "lowerLegRight": (10, 0, 0), "pelvisPos": (0, 0.92, 0)}
land = dict(gather, spine=(25, 0, 0), upperArmLeft=(-45, 0, -25), upperArmRight=(-45, 0, 25),
            pelvisPos=(0, 0.6, -0.05))
write("Rebound", 1.0, grounded([(0, stand), (0.15, gather), (0.35, spring), (0.7, land), (1.0, stand)]))

# A shield bearer struck loses its shield: the blow knocks the left arm out and down, the hand opens
# and the body reels, then it stands again with the arm empty.
jar = {"pelvis": (0, -15, 0), "spine": (-12, 0, 0), "chest": (-8, -20, 0), "head": (-15, 15, 0),
       "upperArmLeft": (-40, 0, -80), "lowerArmLeft": (-30, 0, 0),
       "upperArmRight": (-30, 0, 30), "lowerArmRight": (-40, 0, 0),
       "upperLegLeft": (-15, 0, -6), "lowerLegLeft": (15, 0, 0),
       "upperLegRight": (10, 0, 6), "lowerLegRight": (12, 0, 0), "pelvisPos": (0, 0.9, -0.1)}
shake = dict(jar, spine=(15, 0, 0), chest=(5, 10, 0), head=(-5, -10, 0),
             upperArmLeft=(15, 0, -35), lowerArmLeft=(-10, 0, 0), pelvisPos=(0, 0.86, -0.05))
write("DropShield", 1.2, grounded([(0, stand), (0.15, jar), (0.5, shake), (0.85, shake), (1.2, stand)]))


def variant(number, count):
    """The "Number" condition that picks variant `number` of `count`: below 1 the first, above
    count - 2 the last, the ones between exactly."""
    if count == 1:
        return []
    if number == 0:
        return [{"parameter": "Number", "mode": "Less", "threshold": 1}]
    if number == count - 1:
        return [{"parameter": "Number", "mode": "Greater", "threshold": count - 2}]
    return [{"parameter": "Number", "mode": "Equals", "threshold": number}]


def controller(name, attacks, falls, deaths):
    """A humanoid controller over the clips named: standing and running, any of the attacks (tag
    "Attack") and falls (tag "Fall") from any living state, back to running or standing at their
    end, and the deaths (tag "Death") from every living state, never left."""
    alive = {"parameter": "Dead", "mode": "IfNot"}
    parameters = [{"name": "Run", "type": "Bool", "default": False}, {"name": "Attack", "type": "Trigger"},
                  {"name": "Number", "type": "Int", "default": 0}, {"name": "Fall", "type": "Trigger"},
                  {"name": "Dead", "type": "Bool", "default": False}, {"name": "Stop", "type": "Bool", "default": False}]
    states = [{"name": "Idle", "clip": {"asset": "Animation/Humanoid/Idle"}, "loop": True},
              {"name": "Run", "clip": {"asset": "Animation/Humanoid/Run"}, "loop": True}]
    for tag, clips in (("Attack", attacks), ("Fall", falls), ("Death", deaths)):
        states += [{"name": c, "tag": tag, "clip": {"asset": "Animation/Humanoid/" + c}} for c in clips]
    transitions = []
    for trigger, clips in (("Fall", falls), ("Attack", attacks)):
        transitions += [{"from": "Any State", "to": c,
                         "conditions": [{"parameter": trigger, "mode": "If"}] + variant(i, len(clips)) + [alive],
                         "canTransitionToSelf": True} for i, c in enumerate(clips)]
    living = ["Idle", "Run"] + list(attacks) + list(falls)
    for state in living:
        transitions += [{"from": state, "to": d,
                         "conditions": [{"parameter": "Dead", "mode": "If"}] + variant(i, len(deaths))}
                        for i, d in enumerate(deaths)]
    transitions += [
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"},
                                                    {"parameter": "Stop", "mode": "IfNot"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Stop", "mode": "If"}]}]
    for state in list(attacks) + list(falls):
        transitions += [{"from": state, "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"},
                                                                   {"parameter": "Stop", "mode": "IfNot"}],
                         "hasExitTime": True, "exitTime": 1},
                        {"from": state, "to": "Idle", "hasExitTime": True, "exitTime": 1}]
    row = lambda value: json.dumps(value)
    lines = ['{', f'  "generator": "{GENERATOR}",', '  "type": "AnimatorController",', '  "fields": {', '    "_parameters": [']
    lines += ['      ' + row(p) + (',' if i + 1 < len(parameters) else '') for i, p in enumerate(parameters)]
    lines += ['    ],', '    "_layers": [', '      {', '        "name": "Base Layer",',
              '        "defaultState": "Idle",', '        "states": [']
    lines += ['          ' + row(st) + (',' if i + 1 < len(states) else '') for i, st in enumerate(states)]
    lines += ['        ],', '        "transitions": [']
    lines += ['          ' + row(t) + (',' if i + 1 < len(transitions) else '') for i, t in enumerate(transitions)]
    lines += ['        ]', '      }', '    ]', '  }', '}']
    text = '\n'.join(lines) + '\n'
    assert json.loads(text)["fields"]["_layers"][0]["transitions"] == transitions
    with open(os.path.join(ANIMATION, name + ".json"), "w") as f:
        f.write(text)


# The hero and the sword and fist fighters; the hero strikes with the first two attacks only (by the
# foe's height), enemies with all three.
controller("Humanoid", ["Attack0", "Attack1", "Attack2"], ["Fall0", "Fall1"], ["Death0", "Death1"])
# The shield bearer reels from a blow either jumping back or losing its shield.
controller("ShieldBearer", ["Attack0", "Attack1", "Attack2"], ["Rebound", "DropShield"], ["Death0", "Death1"])
