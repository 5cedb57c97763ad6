#!/usr/bin/env python3
"""Writes the interface, the sound and the stand-in arena of the main scene into assets/scenes/Main.json.

What it writes, each under ids of its own:
- "canvas" (every window, button and label under one screen-space canvas) and "screens" (the
  ScreensInMainScene registry);
- "audio": the Audio settings applier, with the Music player and its playlists and the shared Sound
  player below it;
- the objects whose ids start with "backdrop_": a camera and a sun, unless the scene already has its
  own;
- "level_generation": the level generator and the level and character containers, which load the
  current level's scene beside this one and spawn the hero in it.
- "screen_flow" and "camera_flow": the screen and camera state machines, which follow the level from
  the menu to its win or defeat.
- "picture": the post-processing machine and its two volumes, which give the menu, play and drawing
  their looks.

Running the script replaces those objects and keeps every other object of the scene as it is, so
change them here, not in the scene file, and run:

    python3 tools/main_scene_ui.py

Layout. The canvas matches width and height half and half against a 1080 x 1920 reference, which
makes the canvas 1080 units on its short side and 1920 on its long side on any 16:9 screen,
landscape or portrait. Everything is placed to fit inside 1080 x 1080 around its anchor, so both
shapes hold the same layout: corner buttons hug the corners, panels stay in the centre.
"""

import json
import math
import pathlib
import struct
import sys
import zlib

SCENE = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes" / "Main.json"
RESOURCES = SCENE.parent.parent / "resources"
OWNED_ROOTS = ("canvas", "screens", "audio", "level_generation", "flow_control", "screen_flow",
               "camera_flow", "picture")
OWNED_PREFIX = "backdrop_"
# The scene says which generator writes it (its other objects are kept as they are); the game's
# readers accept and skip the key, and the generated-assets test checks it.
GENERATOR = "tools/main_scene_ui.py"

# Palette: deep navy panels, a warm accent for what moves the player on, white text. Elements over
# the running game let it show through; the panels of dialogs are opaque, so the screen they cover
# never ghosts through their text.
NAVY = [0.07, 0.10, 0.21, 0.85]
DIALOG = [0.07, 0.10, 0.21, 1.0]
BACKDROP = [0.02, 0.03, 0.08, 0.6]
ACCENT = [0.98, 0.55, 0.16, 1.0]
SECONDARY = [0.22, 0.31, 0.52, 1.0]
MUTED = [0.33, 0.37, 0.47, 1.0]
INK = [0.36, 0.72, 1.0, 1.0]
GOLD = [1.0, 0.80, 0.30, 1.0]
CORAL = [1.0, 0.45, 0.40, 1.0]
WHITE = [1.0, 1.0, 1.0, 1.0]
SOFT_WHITE = [1.0, 1.0, 1.0, 0.78]
# Under labels that lie over the level: a soft dark drop shadow.
TEXT_SHADOW = [0.05, 0.07, 0.15, 0.85]
HINT_WHITE = [1.0, 1.0, 1.0, 0.14]
CLEAR = [0.0, 0.0, 0.0, 0.0]

BOLD = "DejaVuSans-Bold"
REGULAR = "DejaVuSans"

# Text anchors.
MIDDLE_LEFT, MIDDLE_CENTER = 3, 4

# Window fade speeds (alpha per second) of the pause and settings buttons.
WINDOW_SPEED = 5.0

# Shared assets: the player's settings and the mixer whose "Music" and "Sound" levels they switch.
SETTINGS = {"asset": "User/UserSettings"}
MIXER = {"asset": "Audio/Mixer"}
USER_GAME_DATA = {"asset": "User/UserGameData"}
CLICK = "Audio/Sfx/Click"
TOGGLE = "Audio/Sfx/Toggle"

# Anchors: (anchor, pivot) pairs for pinned elements.
CENTER = ([0.5, 0.5], [0.5, 0.5])
TOP = ([0.5, 1.0], [0.5, 1.0])
BOTTOM = ([0.5, 0.0], [0.5, 0.0])
TOP_LEFT = ([0.0, 1.0], [0.0, 1.0])
TOP_RIGHT = ([1.0, 1.0], [1.0, 1.0])
LEFT = ([0.0, 0.5], [0.0, 0.5])
RIGHT = ([1.0, 0.5], [1.0, 0.5])


def pinned(pin, size):
    """Pinned to one point of the parent; the centre (the engine's default) is left out."""
    anchor, pivot = pin
    fields = {} if pin == CENTER else {"_anchorMin": anchor, "_anchorMax": anchor, "_pivot": pivot}
    fields["_sizeDelta"] = size
    return {"type": "RectTransform", "fields": fields}


def stretched(inset=0, inset_y=None):
    inset_y = inset if inset_y is None else inset_y
    return {"type": "RectTransform",
            "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [-2 * inset, -2 * inset_y]}}


def sounds(*clips):
    """The group that answers the sound requests of the component beside it on the shared player."""
    return {"type": "SoundsGroup", "fields": {"_clips": [{"asset": clip} for clip in clips]}}


def clicking(behaviour):
    """A button behaviour that asks for a sound on each click, with the click that answers it."""
    return [behaviour, sounds(CLICK)]


def image(color, radius=0, raycast=True, **fill):
    fields = {"_color": color}
    if radius:
        fields["_cornerRadius"] = radius
    if not raycast:
        fields["_raycastTarget"] = False
    fields.update(fill)
    return {"type": "Image", "fields": fields}


def text(value, size, color=WHITE, font=REGULAR, alignment=MIDDLE_CENTER, shadow=False):
    """A one-line label; white and the regular font are the engine's defaults and left out. Labels
    that lie over the level itself, not on a panel, get a drop shadow: a pale sky or floor behind
    white letters would swallow them otherwise."""
    fields = {"_text": value, "_fontSize": size}
    if color != WHITE:
        fields["_color"] = color
    if font != REGULAR:
        fields["_font"] = font
    fields.update({"_alignment": alignment, "_wrap": False})
    if shadow:
        fields["_shadowColor"] = TEXT_SHADOW
    return {"type": "Text", "fields": fields}


def node(name, layout, components=(), children=(), position=(0, 0), oid=None, active=True):
    obj = {}
    if oid:
        obj["id"] = oid
    obj["name"] = name
    if not active:
        obj["active"] = False
    obj["layer"] = "UI"
    if position != (0, 0):
        obj["position"] = [position[0], position[1], 0]
    obj["components"] = [layout, *components] if layout else list(components)
    if children:
        obj["children"] = list(children)
    return obj


def label(name, value, size, pin=CENTER, box=(600, 100), position=(0, 0), oid=None, **style):
    return node(name, pinned(pin, list(box)), [text(value, size, **style)], position=position, oid=oid)


def window(oid, name, kind, visible, children, fields=None):
    """A full-screen window; hidden ones start inactive, transparent and letting pointers through."""
    group = {"type": "CanvasGroup", "fields": {"_alpha": 1.0 if visible else 0.0, "_blocksRaycasts": visible}}
    screen = {"type": kind}
    if fields:
        screen["fields"] = fields
    return node(name, stretched(), [group, screen], children, oid=oid, active=visible)


def pill_button(oid, name, caption, behaviour, position, size=(520, 150), color=ACCENT, font_size=60):
    return node(name, pinned(CENTER, list(size)),
                [image(color, radius=size[1] / 2), {"type": "Button"}, *behaviour],
                [label("Label", caption, font_size, box=size, font=BOLD)], position=position, oid=oid)


def icon_button(oid, name, pin, behaviour, icon):
    """A square corner button; its icon is drawn with plain shapes, which read at any size."""
    inset = 48
    offset = (inset if pin[0][0] == 0 else -inset, -inset)
    return node(name, pinned(pin, [144, 144]), [image(NAVY, radius=40), {"type": "Button"}, *behaviour], icon,
                position=offset, oid=oid)


def bar(name, size, position, color=WHITE, radius=None):
    return node(name, pinned(CENTER, list(size)),
                [image(color, radius=min(size) / 2 if radius is None else radius, raycast=False)], position=position)


def pause_icon():
    return [bar("BarLeft", (22, 64), (-17, 0), radius=6), bar("BarRight", (22, 64), (17, 0), radius=6)]


def settings_icon():
    """Three sliders with their knobs at different places."""
    shapes = []
    for row, (y, knob) in enumerate(((30, -18), (0, 20), (-30, -6))):
        shapes.append(bar(f"Track{row}", (76, 8), (0, y), color=SOFT_WHITE))
        shapes.append(bar(f"Knob{row}", (20, 20), (knob, y)))
    return shapes


def panel(size, children, position=(0, 0)):
    return node("Panel", pinned(CENTER, list(size)), [image(DIALOG, radius=48, raycast=False)], children,
                position=position)


def backdrop():
    """Dims what lies behind a window and keeps touches from reaching it."""
    return node("Backdrop", stretched(), [image(BACKDROP)])


# Every dialog (pause, victory, defeat, settings) is one panel of one width with its title the same
# size at the same distance from the top, an optional line under it, its own rows, and its button the
# same size at the same distance from the bottom, so the windows read as one family.
DIALOG_WIDTH = 760
DIALOG_PAD = 50
TITLE_BOX = 120
TITLE_SIZE = 96
SUBTITLE_BOX = 70
BUTTON_SIZE = (520, 150)
DIALOG_GAP = 40


def dialog(title, button, title_color=WHITE, subtitle=None, rows=(), rows_height=0, position=(0, 0)):
    """The panel of a dialog, as tall as what it holds; `rows` are laid out by their own positions
    inside a band `rows_height` tall between the title (and subtitle) and the button."""
    head = TITLE_BOX + (SUBTITLE_BOX if subtitle else 0)
    body = rows_height + DIALOG_GAP if rows_height else DIALOG_GAP
    height = 2 * DIALOG_PAD + head + body + BUTTON_SIZE[1]
    top = height / 2 - DIALOG_PAD
    children = [label("Title", title, TITLE_SIZE, box=(680, TITLE_BOX), position=(0, top - TITLE_BOX / 2),
                      font=BOLD, color=title_color)]
    if subtitle:
        children.append(label("Subtitle", subtitle, 44, box=(680, SUBTITLE_BOX),
                              position=(0, top - TITLE_BOX - SUBTITLE_BOX / 2), color=SOFT_WHITE))
    band_centre = top - head - rows_height / 2
    for row in rows:
        row["position"] = [row.get("position", [0, 0, 0])[0], band_centre + row.get("position", [0, 0, 0])[1], 0]
        children.append(row)
    button["position"] = [0, -height / 2 + DIALOG_PAD + BUTTON_SIZE[1] / 2, 0]
    children.append(button)
    return panel((DIALOG_WIDTH, height), children, position=position)


def outcome_screen(oid, name, kind, title, title_color, subtitle, button):
    return window(oid, name, kind, False, [backdrop(), dialog(title, button, title_color, subtitle)])


def toggle_row(key, caption, y, kind="UICastomToggle", settings=False, mixer=True):
    """A labelled switch; a settings switch also keeps the player's setting (and, for music and
    sound, the mixer) in step."""
    tid = f"toggle_{key}"
    fields = {"_toggleOn": {"ref": f"{tid}_on"}, "_toggleOff": {"ref": f"{tid}_off"}}
    if settings:
        fields["_settings"] = SETTINGS
        if mixer:
            fields["_mixer"] = MIXER

    def state(state_name, state_caption, color, active):
        return node(state_name, stretched(), [image(color, radius=44)],
                    [label("Label", state_caption, 44, box=(200, 88), font=BOLD)], oid=f"{tid}_{state_name.lower()}",
                    active=active)

    toggle = node(f"Toggle{caption.title()}", pinned(RIGHT, [200, 88]),
                  [{"type": "Button"}, {"type": kind, "fields": fields}, sounds(TOGGLE)],
                  [state("On", "ON", ACCENT, True), state("Off", "OFF", MUTED, False)], oid=tid)
    return node(f"{caption.title()}Row", pinned(CENTER, [640, 100]), [],
                [label("Label", caption, 52, pin=LEFT, box=(400, 100), alignment=MIDDLE_LEFT), toggle],
                position=(0, y))


PLAY_SIZE = (480, 130)
PLAY_RAISE = 36


def menu_screen():
    caption = label("Caption", "LEVEL 1", 52, box=(420, 96), font=BOLD, oid="level_name_caption")
    caption["components"].append({"type": "LevelNameMessage", "fields": {
        "_gameData": {"asset": "User/UserGameData"}, "_caption": {"ref": "level_name_caption"}}})
    return window("menu_screen", "MenuScreen", "MenuScreen", True, [
        label("Title", "INKSTRIDE", 80, pin=TOP, box=(600, 110), position=(0, -64), font=BOLD, oid="menu_title",
              shadow=True),
        node("LevelName", pinned(TOP, [420, 96]), [image(NAVY, radius=48, raycast=False)], [caption],
             position=(0, -196), oid="level_name"),
        icon_button("button_settings", "ButtonSettings", TOP_RIGHT,
                    clicking({"type": "ButtonSettings",
                              "fields": {"_settings": {"ref": "settings_window"}, "_openSpeed": WINDOW_SPEED}}),
                    settings_icon()),
        # Low on the screen: the menu camera shows the hero waiting at the near end of the arena,
        # just above the bottom edge on a landscape screen, and the button must not cover it.
        node("ButtonPlay", pinned(BOTTOM, list(PLAY_SIZE)),
             [image(ACCENT, radius=PLAY_SIZE[1] / 2), {"type": "Button"}, *clicking({"type": "ButtonPlay"})],
             [label("Label", "PLAY", 68, box=PLAY_SIZE, font=BOLD)], position=(0, PLAY_RAISE), oid="button_play"),
    ])


# The enemies left, in the top right corner of both play screens: their number over a gauge that
# fills as they fall. Each screen has its own, read afresh whenever the screen opens.

def kill_counter(key):
    count = f"{key}_kill_count"
    return node("KillCounter", pinned(TOP_RIGHT, [200, 150]), [image(NAVY, radius=40, raycast=False)], [
        label("Caption", "ENEMIES", 24, box=(200, 34), position=(0, 52), font=BOLD, color=SOFT_WHITE),
        node("Count", pinned(CENTER, [200, 66]),
             [text("0", 52, font=BOLD), {"type": "KillCounter", "fields": {"_counter": {"ref": count}}}],
             position=(0, -1), oid=count),
        node("KillGauge", pinned(CENTER, [150, 16]), [image(MUTED, radius=8, raycast=False)], [
            node("KillGaugeFill", stretched(),
                 [image(CORAL, radius=8, raycast=False, _fillMethod=1, _fillOrigin=0, _fillAmount=0.0),
                  {"type": "KillIndicator",
                   "fields": {"_counter": {"ref": count}, "_indicator": {"ref": f"{key}_kill_gauge"}}}],
                 oid=f"{key}_kill_gauge")], position=(0, -52)),
    ], position=(-48, -48), oid=f"{key}_kill_counter")


# The enemy pointer's frame: the play area inside the screen's edges and below the top row of
# controls, so the arrow never covers the pause button, the ink gauge or the counter.
POINTER_INSET = 40
POINTER_TOP = 230


def enemy_pointer():
    frame = {"type": "RectTransform", "fields": {
        "_anchorMin": [0, 0], "_anchorMax": [1, 1],
        "_sizeDelta": [-2 * POINTER_INSET, -(POINTER_TOP + POINTER_INSET)]}}
    return node("EnemyPointer", frame, [{"type": "Navigation", "fields": {
        "_container": {"ref": "level_container"}, "_frame": {"ref": "enemy_pointer"},
        "_arrowPrefab": {"prefab": "UI/NavigationArrow"}}}],
        position=(0, -(POINTER_TOP - POINTER_INSET) / 2), oid="enemy_pointer")


def pause_button(oid):
    return icon_button(oid, "ButtonPause", TOP_LEFT,
                       clicking({"type": "ButtonPause",
                                 "fields": {"_pauseWindow": {"ref": "pause_window"}, "_openSpeed": WINDOW_SPEED}}),
                       pause_icon())


# The start area pulses (its ring breathes out, its knob is tapped) until a finger goes down on it.
# The hint starts again each time the drawing screen is shown, so it greets every new path.
START_HINT = "Animation/UI/StartHint"


def start_hint():
    return [{"type": "Animator", "fields": {"_controller": {"asset": START_HINT}, "_restartOnActivation": True}},
            {"type": "TouchRange", "fields": {"_range": {"ref": "input_range"}, "_animator": {"ref": "input_range"}}}]


# Just under the start circle, so the hint goes wherever the circle does.
UNDER = ([0.5, 0.0], [0.5, 1.0])


def start_area_anchor():
    """The start circle sits on the hero's feet: a stroke starts where the hero stands, and the first
    moves of a drag from the circle land on the floor around it in every level and screen shape."""
    return {"type": "StartAreaAnchor", "fields": {"_area": {"ref": "input_range"}, "_range": {"ref": "input_range"},
                                                  "_hint": {"ref": "start_hint"}}}


# The start circle is a ring lying on the floor round the hero's feet, squashed as the play cameras'
# look down at the floor squashes a circle: the hero stands inside it, seen whole but for the thin
# band of the ring's far side across its legs, where a solid disc on its feet hid half of it on a
# phone held upright. One white sprite, tinted: the orange ring and the white one that breathes out.
START_RING = "UI/StartRing"
START_RING_SIZE = (128, 64)  # canvas units, the far side 32 above the feet
START_RING_BAND = 9


def ring_sprite(size, band, scale=4, samples=4):
    """A white ring with a band of constant width between two ellipses filling `size` (canvas
    units), drawn `scale` pixels a unit, its edge smoothed over `samples`² points a pixel."""
    width, height = size[0] * scale // 2 * 2, size[1] * scale // 2 * 2
    outer = (width / 2, height / 2)
    inner = (outer[0] - band * scale, outer[1] - band * scale)

    def inside(x, y, axes):
        return (x / axes[0]) ** 2 + (y / axes[1]) ** 2 <= 1.0

    rows = []
    for row in range(height):
        line = bytearray([0])  # PNG filter: none
        for column in range(width):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = column + (sx + 0.5) / samples - outer[0]
                    y = row + (sy + 0.5) / samples - outer[1]
                    hits += inside(x, y, outer) and not inside(x, y, inner)
            line += bytes([255, 255, 255, round(255 * hits / samples ** 2)])
        rows.append(bytes(line))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"tEXt", b"Software\0" + GENERATOR.encode("ascii")) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def sprite(name, size, color, position=(0, 0)):
    return node(name, pinned(CENTER, list(size)),
                [{"type": "Image", "fields": {"_color": color, "_sprite": START_RING, "_raycastTarget": False}}],
                position=position)


def drawing_screen():
    # The area that takes the finger stays a clear square on the feet: a press on the hero or its ring
    # starts a stroke, and the first moves of the drag land on the floor round the hero.
    start_area = node("InputRange", pinned(CENTER, [280, 280]),
                      [image(CLEAR), {"type": "UITouchArea"}, *start_hint(), start_area_anchor()],
                      [sprite("Ring", (176, 106), [1, 1, 1, 0.45]),
                       sprite("Knob", START_RING_SIZE, ACCENT),
                       label("StartHint", "DRAG FROM THE CIRCLE", 42, pin=UNDER, box=(760, 70), position=(0, -10),
                             oid="start_hint", font=BOLD, shadow=True)],
                      oid="input_range")
    gauge = node("InkGauge", pinned(TOP, [560, 60]), [image(NAVY, radius=30, raycast=False)], [
        node("InkGaugeFill", stretched(8),
             [image(INK, radius=22, raycast=False, _fillMethod=1, _fillOrigin=0, _fillAmount=1.0), ink_indicator()],
             oid="ink_gauge_fill"),
        node("InkLabel", stretched(24, 0), [text("INK", 32, font=BOLD, alignment=MIDDLE_LEFT)]),
    ], position=(0, -62), oid="ink_gauge")
    screen = window("drawing_screen", "DrawingScreen", "DrawingScreen", False, [
        node("InputScreen", stretched(), [image(CLEAR), {"type": "UITouchArea"}], oid="input_screen"),
        start_area,
        gauge,
        kill_counter("drawing"),
        pause_button("button_pause"),
    ], fields={"_inputScreen": {"ref": "input_screen"}, "_inputRange": {"ref": "input_range"},
               "_inkIndicator": {"ref": "ink_gauge_fill"}})
    screen["components"].append(ink_recovery())
    return screen


# Ink. The gauge and the recovery sit on the drawing screen, so both rest while it is hidden: ink
# spent on a run's path is not given back when the run clears it.

def ink_indicator():
    return {"type": "InkIndicator", "fields": {"_gameData": USER_GAME_DATA, "_inkrecovery": {"ref": "drawing_screen"}}}


def ink_recovery():
    return {"type": "InkRecovery", "fields": {"_gameData": USER_GAME_DATA, "_screen": {"ref": "drawing_screen"}}}


def warning_messages():
    """Where a warning pops up when a path touches a forbidden surface, and a hint when a stroke is
    too short to run. It sits beside the drawing screen, not in it, so a message still showing when
    that screen closes fades out all the same."""
    return node("WarningMessages", stretched(),
                [{"type": "WorningMessages", "fields": {"_worning": {"prefab": "UI/WarningMessage"}}},
                 {"type": "ShortStrokeMessages", "fields": {"_message": {"prefab": "UI/ShortStrokeMessage"}}}],
                oid="warning_messages")


# How far below the screen's middle the settings panel sits (see interface()): on the widest phones
# (20:9) the canvas is about 966 units high and the title ends 174 below its top.
SETTINGS_DROP = 70


def interface():
    # The canvas always covers the screen, so it has no rectangle of its own.
    return node("Interface", None, [{"type": "Canvas", "fields": {
        "_referenceResolution": [1080, 1920], "_matchWidthOrHeight": 0.5, "_sortingOrder": 0}}], [
        menu_screen(),
        drawing_screen(),
        warning_messages(),
        window("path_follow_screen", "PathFollowScreen", "PathFollowScreen", False,
               [kill_counter("path_follow"), pause_button("button_pause_path_follow")]),
        # Under the dialogs, which dim it like the rest of the game.
        enemy_pointer(),
        outcome_screen("win_screen", "WinScreen", "WinScreen", "VICTORY", GOLD, "LEVEL COMPLETE",
                       pill_button("button_next_level", "ButtonNextLevel", "NEXT LEVEL",
                                   clicking({"type": "ButtonNextLevel"}), (0, 0))),
        outcome_screen("defeat_screen", "DefeatScreen", "DefeatScreen", "DEFEAT", CORAL, "THE HERO HAS FALLEN",
                       pill_button("button_replay", "ButtonReplay", "REPLAY", [{"type": "ButtonReplay"}],
                                   (0, 0))),
        window("pause_window", "PauseWindow", "UIWindow", False, [
            backdrop(),
            dialog("PAUSED", pill_button("button_continue", "ButtonContinue", "CONTINUE",
                                         clicking({"type": "ButtonContinue", "fields": {
                                             "_pauseWindow": {"ref": "pause_window"}, "_closeSpeed": WINDOW_SPEED}}),
                                         (0, 0))),
        ]),
        # A little below the middle, so that on a landscape screen the panel ends under the menu's
        # title instead of cutting through it.
        window("settings_window", "SettingsWindow", "UIWindow", False, [
            backdrop(),
            dialog("SETTINGS",
                   pill_button("button_exit", "ButtonExit", "CLOSE",
                               clicking({"type": "ButtonExit", "fields": {
                                   "_settings": {"ref": "settings_window"}, "_closeSpeed": WINDOW_SPEED}}),
                               (0, 0), size=BUTTON_SIZE, color=SECONDARY),
                   rows=[toggle_row("music", "MUSIC", 100, "ToggleMusicSetting", settings=True),
                         toggle_row("sound", "SOUND", 0, "ToggleSoundSetting", settings=True),
                         toggle_row("vibration", "VIBRATION", -100, "ToggleVibrationSetting", settings=True,
                                    mixer=False)],
                   rows_height=300, position=(0, -SETTINGS_DROP)),
        ]),
    ], oid="canvas")


def registry():
    return {"id": "screens", "name": "ScreensInMainScene", "components": [
        {"type": "ScreensInMainScene",
         "fields": {"_menuScreen": {"ref": "menu_screen"}, "_drawingScreen": {"ref": "drawing_screen"}}}]}


# Sound. One music player with a playlist per screen state (the screen flow picks them by id), and
# one shared player for every effect. Each source plays through the mixer group that the player's
# music or sound setting switches.

# The music's volume outside drawing (Music::DefaultVolumeMusic).
MUSIC_VOLUME = 0.8

PLAYLISTS = (
    ("playlist_menu", "MenuPlaylist", ("Menu1", "Menu2")),
    ("playlist_game", "GamePlaylist", ("Game1", "Game2")),
    ("playlist_win", "WinPlaylist", ("Win1",)),
    ("playlist_defeat", "DefeatPlaylist", ("Defeat1",)),
)


def playlist(oid, name, tracks):
    return {"id": oid, "name": name, "components": [
        {"type": "MusicPlaylist", "fields": {"_playList": [{"asset": f"Audio/Music/{t}"} for t in tracks]}}]}


def audio():
    # Neither source plays by itself: Music chooses the tracks, Sound plays one-shots.
    music = {"id": "music", "name": "Music", "components": [
        {"type": "AudioSource", "fields": {"_volume": MUSIC_VOLUME, "_loop": False, "_playOnAwake": False,
                                           "_outputGroup": "Music"}},
        {"type": "Music", "fields": {"_audioSource": {"ref": "music"}}}],
        "children": [playlist(*p) for p in PLAYLISTS]}
    sound = {"id": "sound", "name": "Sound", "components": [
        {"type": "AudioSource", "fields": {"_playOnAwake": False, "_outputGroup": "Sound"}},
        {"type": "Sound"}]}
    # The settings window's toggles only start when the window first opens, so Audio brings the
    # stored settings to the mixer from the first frame.
    return {"id": "audio", "name": "Audio", "components": [
        {"type": "Audio", "fields": {"_settings": SETTINGS, "_mixer": MIXER}}], "children": [music, sound]}


# The camera looks down at 50 degrees on the middle of the level, from its south side; the sun's
# colour is each level's own (its LevelBootstrap sets it).

CAMERA_PITCH = 50
CAMERA_DISTANCE = 22.0
CAMERA_TARGET = (0.0, 0.0, 1.0)
SUN_COLOR = [1.0, 0.93, 0.8, 1.0]


def camera():
    pitch = math.radians(CAMERA_PITCH)
    x, y, z = CAMERA_TARGET
    position = [x, round(y + CAMERA_DISTANCE * math.sin(pitch), 2),
                round(z - CAMERA_DISTANCE * math.cos(pitch), 2)]
    return {"id": "backdrop_camera", "name": "MainCamera", "tag": "MainCamera", "position": position,
            "rotation": [CAMERA_PITCH, 0, 0],
            "components": [{"type": "Camera", "fields": {"_fieldOfView": 60, "_nearClipPlane": 0.3,
                                                         "_farClipPlane": 200}},
                           # The camera states choose its target and speeds.
                           {"type": "CameraFollow"}]}


def sun():
    # From behind the camera's right shoulder, so the faces the camera sees are lit.
    return {"id": "backdrop_sun", "name": "Sun", "rotation": [50, -30, 0],
            "components": [{"type": "Light", "fields": {"_type": "Directional", "_color": SUN_COLOR,
                                                        "_intensity": 1.1}}]}


def level_generation():
    def holder(oid, name, component, fields):
        return {"id": oid, "name": name, "components": [{"type": component, "fields": fields}]}
    generator = {"ref": "level_generator"}
    return {"id": "level_generation", "name": "LevelGeneration", "children": [
        holder("level_generator", "Generator", "GenerateEnvironment", {"_userGameData": USER_GAME_DATA}),
        holder("level_container", "LevelContainer", "LevelContainer", {"_generator": generator}),
        holder("character_container", "CharacterContainer", "CharacterContainer", {"_generator": generator})]}


# Flow control. Each machine is a two-state cycle that starts in its restored state, whose only way
# out is a finger going down in the start area: the ways back read the hero, which does not exist yet
# on the machines' first frame.

SLOWED_PRIMARY = 0.1  # the real world's pace while the player draws
RESTORED_PRIMARY = 1.0  # only normal speed ends the preview
SLOW_MOTION = 0.3


def flow_machine(oid, name, machine, enabled, rest, slowed):
    """`rest` and `slowed` are (state type, state fields, transition type, transition fields); the
    rest state is the first one."""
    def state(key, parts, target):
        state_type, state_fields, transition_type, transition_fields = parts
        sid, tid = f"{oid}_{key}", f"{oid}_{key}_leave"
        return {"id": sid, "name": state_type, "components": [
            {"type": state_type, "enabled": False, "fields": {**state_fields, "_transitions": [{"ref": tid}]}}],
            "children": [{"id": tid, "name": transition_type, "components": [
                {"type": transition_type, "enabled": False,
                 "fields": {**transition_fields, "_targetState": {"ref": f"{oid}_{target}"}}}]}]}
    return {"id": oid, "name": name, "components": [
        {"type": machine, "enabled": enabled, "fields": {"_firstState": {"ref": f"{oid}_rest"}}}],
        "children": [state("rest", rest, "slowed"), state("slowed", slowed, "rest")]}


def flow_control():
    screen = {"_drawingScreen": {"ref": "drawing_screen"}}
    hero = {"_container": {"ref": "character_container"}, **screen}
    primary = flow_machine("flow_primary", "PrimaryFlow", "PrimaryFlowStateMachine", True,
                           ("BoostPrimaryFlowState", {"_timeScale": RESTORED_PRIMARY},
                            "SlowingPrimaryFlowTransition", screen),
                           ("SlowingPrimaryFlowState", {"_timeScale": SLOWED_PRIMARY},
                            "BoostPrimaryFlowTransition", hero))
    secondary = flow_machine("flow_secondary", "SecondaryFlow", "SecondaryFlowStateMachine", True,
                             ("BostSecondaryFlowState", {"_timeScale": RESTORED_PRIMARY},
                              "SlowingSecondaryFlowTransition", screen),
                             ("SlowingSecondaryFlowState", {"_container": {"ref": "character_container"}},
                              "BostSecondaryFlowTransition", hero))
    # Placed but never started: slowing the engine clock too would stretch the preview, the camera
    # and the interface fades in real time, while the slowed real world already gives the player
    # time to draw.
    slow_motion = flow_machine("flow_slow_motion", "SlowMotion", "SlowMotionStateMachine", False,
                               ("DisableSlowMotionDrawingState", {"_slowMotion": {"ref": "flow_slow_motion"}},
                                "SlowMotionInDrawingTransition", screen),
                               ("SlowMotionInDrawingState", {"_degreeDeceleration": SLOW_MOTION},
                                "DisableSlowMotionDrawingTransition", screen))
    slow_motion["components"].append({"type": "SlowMotion"})
    return {"id": "flow_control", "name": "FlowControl", "children": [primary, secondary, slow_motion]}


# Machines built of states and transitions, all placed disabled: the machine switches them.

def machine_state(sid, state_type, fields, transitions):
    """A state with its transitions as children; `transitions` are (id, type, target id, fields)."""
    return {"id": sid, "name": state_type.split("::")[-1], "components": [
        {"type": state_type, "enabled": False,
         "fields": {**fields, "_transitions": [{"ref": t[0]} for t in transitions]}}],
        "children": [{"id": tid, "name": ttype.split("::")[-1], "components": [
            {"type": ttype, "enabled": False, "fields": {**tfields, "_targetState": {"ref": target}}}]}
            for tid, ttype, target, tfields in transitions]}


def state_machine(oid, name, machine, states):
    """Starts itself on its first frame in the first of `states`."""
    return {"id": oid, "name": name,
            "components": [{"type": machine, "fields": {"_firstState": {"ref": states[0]["id"]}}}],
            "children": states}


# Screen flow: the menu once the level exists, then drawing and path following in turn until every
# enemy or the hero is down. Win is listed before defeat, so a hero felled by the last enemy's last
# blow still wins.

def screen_flow():
    music = {"ref": "music"}
    hero = {"ref": "character_container"}

    def screen(key, playlist=None):
        fields = {"_screen": {"ref": f"{key}_screen"}}
        if playlist:
            fields.update({"_music": music, "_playlist": {"ref": f"playlist_{playlist}"}})
        return fields

    def outcome(key):
        return [(f"screen_{key}_to_win", "ViewWinScreenTransition", "screen_win",
                 {"_container": {"ref": "level_container"}}),
                (f"screen_{key}_to_defeat", "ViewDefeatScreenTransition", "screen_defeat", {"_container": hero})]

    def to_drawing(key):
        return (f"screen_{key}_to_drawing", "ViewDrawingScreenTransition", "screen_drawing",
                {"_characterContainer": hero, "_button": {"ref": "button_play"}})

    return state_machine("screen_flow", "ScreenFlow", "ScreenStateMachine", [
        machine_state("screen_idle", "IdleState", {}, [
            ("screen_idle_to_menu", "ViewMenuScreenTransition", "screen_menu",
             {"_generator": {"ref": "level_generator"}})]),
        machine_state("screen_menu", "ViewMenuScreenState", screen("menu", "menu"), [to_drawing("menu")]),
        machine_state("screen_drawing", "ViewDrawingScreenState", screen("drawing", "game"), [
            ("screen_drawing_to_path_follow", "ViewPathFollowTransition", "screen_path_follow",
             {"_container": hero, "_drawingScreen": {"ref": "drawing_screen"}}),
            *outcome("drawing")]),
        machine_state("screen_path_follow", "ViewPathFollowState", screen("path_follow"),
                      [to_drawing("path_follow"), *outcome("path_follow")]),
        machine_state("screen_win", "ViewWinScreenState", screen("win", "win"), []),
        machine_state("screen_defeat", "ViewDefeatScreenState", screen("defeat", "defeat"), []),
    ])


# Camera: a slow drift between the level's two menu points, switching every few seconds, then the
# hero's in-game point; while a path is drawn the preview copy's, with the slow speeds the state
# keeps to itself.

CAMERA_MENU_SPEED = 0.6  # position and rotation gains per second: a lazy showcase drift
CAMERA_MENU_SWITCHING_TIME = 6.0
CAMERA_PLAY_SPEED = 4.0  # keeps up with a running hero without jerking on its turns


def camera_flow():
    rig = {"ref": "backdrop_camera"}
    to_play = {"_container": {"ref": "shadow_container"}, "_screen": {"ref": "menu_screen"}}
    return state_machine("camera_flow", "CameraFlow", "CameraStateMachine", [
        machine_state("camera_idle", "IdleState", {}, [
            ("camera_idle_to_menu", "ViewCameraMenuTransition", "camera_menu",
             {"_generator": {"ref": "level_generator"}})]),
        machine_state("camera_menu", "ViewCameraMenuState", {
            "_container": {"ref": "level_container"}, "_cameraFollow": rig,
            "_movementSpeed": CAMERA_MENU_SPEED, "_rotationSpeed": CAMERA_MENU_SPEED,
            "_switchingTime": CAMERA_MENU_SWITCHING_TIME}, [
            ("camera_menu_to_play", "ViewCameraDrawingTransition", "camera_play", to_play)]),
        machine_state("camera_play", "ViewCameraDrawingState", {
            "_container": {"ref": "character_container"}, "_cameraFollow": rig,
            "_movementSpeed": CAMERA_PLAY_SPEED, "_rotationSpeed": CAMERA_PLAY_SPEED}, [
            ("camera_play_to_shadow", "StateMachines::Camera::Transition::LookCharacterShadowTransition",
             "camera_shadow", {"_container": {"ref": "shadow_container"}})]),
        machine_state("camera_shadow", "StateMachines::Camera::State::LookCharacterShadowState", {
            "_cameraFollow": rig, "_shadowContainer": {"ref": "shadow_container"}}, [
            ("camera_shadow_to_play", "ViewCameraDrawingTransition", "camera_play", to_play)]),
    ])


# Picture: the menu's soft, darkened look, a crisp one while the hero acts, and a cold, drained one
# while the player draws in the slowed world, cross-fading in a fraction of a second. Drawing also
# plays its sound and lowers the music under it.

LOOK_MENU_SPEED = 2.0
LOOK_GAME_SPEED = 3.0
LOOK_DRAW_SPEED = 4.0
DRAWING_MUSIC_VOLUME = 0.35


def picture():
    ns = "StateMachines::PostProsessing::"
    owner = {"_postProsessing": {"ref": "picture"}}

    def look(name, speed):
        return {**owner, "_profile": {"asset": f"PostProcessing/{name}"}, "_speedChange": speed}

    to_game = {"_menuScreen": {"ref": "menu_screen"}, "_drawingScreen": {"ref": "drawing_screen"}}
    draw = machine_state("look_draw", ns + "State::ViewPostProsessingInDrawState",
                         {**look("Draw", LOOK_DRAW_SPEED), "_music": {"ref": "music"},
                          "_musicVolume": DRAWING_MUSIC_VOLUME},
                         [("look_draw_to_game", ns + "Transition::ViewPostProsessingInGameTransition", "look_game",
                           to_game)])
    draw["components"].append(sounds("Audio/Sfx/Draw"))
    states = [
        machine_state("look_idle", "IdleState", {}, [
            ("look_idle_to_menu", ns + "Transition::ViewPostProsessingInMenuTransition", "look_menu", {})]),
        machine_state("look_menu", ns + "State::ViewPostProsessingInMenuState", look("Menu", LOOK_MENU_SPEED), [
            ("look_menu_to_game", ns + "Transition::ViewPostProsessingInGameTransition", "look_game", to_game)]),
        machine_state("look_game", ns + "State::ViewPostProsessingInGameState", look("Game", LOOK_GAME_SPEED), [
            ("look_game_to_draw", ns + "Transition::ViewPostProsessingInDrawTransition", "look_draw",
             {"_screen": {"ref": "drawing_screen"}})]),
        draw,
    ]
    # The incoming look is blended over the current one, so it has the higher priority.
    volumes = [{"id": "look_volume_current", "name": "CurrentLook",
                "components": [{"type": "Volume", "fields": {"_weight": 1.0, "_priority": 0}}]},
               {"id": "look_volume_incoming", "name": "IncomingLook",
                "components": [{"type": "Volume", "fields": {"_weight": 0.0, "_priority": 1}}]}]
    # The machine is started by PostProsessing as soon as it is created.
    return {"id": "picture", "name": "Picture", "components": [
        {"type": "StateMachine", "enabled": False, "fields": {"_firstState": {"ref": "look_idle"}}},
        {"type": ns + "PostProsessing", "fields": {
            "_stateMachine": {"ref": "picture"}, "_volumeOne": {"ref": "look_volume_current"},
            "_volumeTwo": {"ref": "look_volume_incoming"}}}],
        "children": volumes + states}


def components(obj):
    yield from obj.get("components", [])
    for child in obj.get("children", []):
        yield from components(child)


def has_camera(objects):
    return any(c["type"] == "Camera" for obj in objects for c in components(obj))


def has_sun(objects):
    return any(c["type"] == "Light" and c.get("fields", {}).get("_type", "Directional") == "Directional"
               for obj in objects for c in components(obj))


def owned(obj):
    oid = obj.get("id")
    return oid in OWNED_ROOTS or (isinstance(oid, str) and oid.startswith(OWNED_PREFIX))


def ids(obj):
    if "id" in obj:
        yield obj["id"]
    for component in obj.get("components", []):
        if "id" in component:
            yield component["id"]
    for child in obj.get("children", []):
        yield from ids(child)


def dump(value):
    return json.dumps(value, ensure_ascii=False)


def format_object(obj, indent):
    """One line per object, its components on their own lines when long, children indented below."""
    pad = " " * indent
    head = {k: v for k, v in obj.items() if k not in ("components", "children")}
    components = obj.get("components", [])
    children = obj.get("children", [])
    one_line = dump({**head, "components": components}) if components else dump(head)
    if not children and len(pad) + len(one_line) <= 110:
        return pad + one_line
    lines = [pad + dump(head)[:-1] + ("," if components or children else "")]
    if components:
        inline = dump(components)
        if len(pad) + 2 + len(inline) <= 110:
            lines.append(f'{pad}  "components": {inline}' + ("," if children else ""))
        else:
            lines.append(f'{pad}  "components": [')
            lines.append(",\n".join(f"{pad}    {dump(c)}" for c in components))
            lines.append(f"{pad}  ]" + ("," if children else ""))
    if children:
        lines.append(f'{pad}  "children": [')
        lines.append(",\n".join(format_object(child, indent + 4) for child in children))
        lines.append(f"{pad}  ]")
    lines.append(pad + "}")
    return "\n".join(lines)


def main():
    scene = json.loads(SCENE.read_text(encoding="utf-8"))
    kept = [obj for obj in scene.get("objects", []) if not owned(obj)]
    # A camera or sun that someone else put in the scene is the scene's; ours only stands in for it.
    view = ([] if has_camera(kept) else [camera()]) + ([] if has_sun(kept) else [sun()])
    ours = [interface(), registry(), audio(), *view, level_generation(), flow_control(), screen_flow(),
            camera_flow(), picture()]
    taken = {i for obj in kept for i in ids(obj)}
    clashes = sorted(taken & {i for obj in ours for i in ids(obj)})
    if clashes:
        sys.exit(f"{SCENE}: ids already used by other objects of the scene: {', '.join(map(str, clashes))}")
    objects = kept + ours
    body = ",\n".join(format_object(obj, 4) for obj in objects)
    SCENE.write_text('{\n  "generator": ' + dump(GENERATOR) + ',\n  "objects": [\n' + body + "\n  ]\n}\n", encoding="utf-8")
    ring = RESOURCES / (START_RING + ".png")
    ring.parent.mkdir(parents=True, exist_ok=True)
    ring.write_bytes(ring_sprite(START_RING_SIZE, START_RING_BAND))


if __name__ == "__main__":
    main()
