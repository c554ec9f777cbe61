#!/usr/bin/env python3
"""Writes the object templates of the three gear windows into data/assets/GameObject/.

  tools/gen_gear_templates.py

The equipment, rune and relic windows share one layout: tab buttons along the bottom, the storage page
(grade tabs, order drop-down, storage text, the tile grid and the detail panel beside it) and one empty
page per further tab (the gacha tab and the rune pages fill theirs). Each family's tile template is
written beside its window, and so are its sub-panels: reinforce, decompose and, for equipment and runes,
the secondary-option re-roll. Run it after changing the layout, then tools/gen_charts.py to renew the
package digest.
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "assets", "GameObject")

GRADE_TEXTS = (100, 101, 102, 103)

FAMILIES = {
    "Equipment": {
        "tabs": ["Storage", "Gacha"],
        "list": "PossessionEquipment",
        "detail": "EquipmentDetailPanel",
        "tile": "EquipmentObject",
        "orders": ["Level", "Type"],
        "options": True,
        "ant": True,
        "equip": True,
        "reroll": True,
    },
    "Rune": {
        "tabs": ["Storage", "Pages", "Gacha"],
        "list": "PossessionRunePanel",
        "detail": "RuneDetailPanel",
        "tile": "RuneObject",
        "orders": ["Level", "Shape", "Colour"],
        "options": True,
        "ant": False,
        "equip": False,
        "reroll": True,
    },
    "Relic": {
        "tabs": ["Storage", "Gacha"],
        "list": "PossessionRelicPanel",
        "detail": "RelicDetailPanel",
        "tile": "RelicObject",
        "orders": ["Level", "Type"],
        "options": False,
        "ant": False,
        "equip": True,
        "reroll": False,
    },
}


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    props = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
             "sizeDelta": list(size)}
    if pivot:
        props["pivot"] = list(pivot)
    return {"type": "RectTransform", "properties": props}


def stretch():
    return {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def node(name, behaviours, children=None, active=True):
    o = {"name": name, "behaviours": behaviours}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def image(color="#FFFFFF", sprite=None):
    props = {"color": color}
    if sprite:
        props["sprite"] = sprite
    return {"type": "Image", "properties": props}


def text(value, size=22, alignment=4, code=None, color=None):
    props = {"fontSize": size, "alignment": alignment}
    if value is not None:  # a label another behaviour writes (the drop-down's caption) sets none
        props["text"] = value
    if color:
        props["color"] = color
    behaviours = [stretch(), {"type": "Text", "properties": props}]
    if code is not None:
        behaviours.append({"type": "MatchTextLanguage", "properties": {"m_nCode": code}})
    return behaviours


def label(name, value, pos, size, font=22, alignment=4, code=None):
    behaviours = text(value, font, alignment, code)
    behaviours[0] = rect(pos, size)
    return node(name, behaviours)


def button(name, caption, pos, size, color="#FFFFFF", font=22, code=None, active=True):
    # Tabs are tinted grey when chosen and white otherwise, so their captions are dark.
    ink = "#1B2631" if color == "#FFFFFF" else None
    return node(name, [rect(pos, size), image(color), {"type": "Button"}, {"type": "BtnClickSoundAddListener"}],
                [node("Text", text(caption, font, code=code, color=ink))], active)


def ref(path):
    return {"$ref": path}


def tabs(family):
    names = FAMILIES[family]["tabs"]
    width = 180
    start = -(len(names) - 1) * (width + 20) / 2
    return node("Tabs", [rect((0, -330), (len(names) * (width + 20), 50))],
                [button(f"Tab_{i}", n, (start + i * (width + 20), 0), (width, 46)) for i, n in enumerate(names)])


def detail(family):
    f = FAMILIES[family]
    base = "Pages/Page_0/Detail"
    parts = [
        node("BG", [rect((0, 150), (120, 120)), image("#FFFFFF", "GradePanel_0")],
             [node("Item", [rect((0, 0), (100, 100)), image()])]),
        label("Name", "", (0, 60), (400, 36), 24),
    ]
    props = {
        "m_selectObj": ref(base + "/Select"), "m_emptyTxtObj": ref(base + "/Empty"),
        "m_bgImage": ref(base + "/Select/BG"), "m_itemImage": ref(base + "/Select/BG/Item"),
        "m_nameText": ref(base + "/Select/Name"), "m_lockImage": ref(base + "/Select/Lock"),
    }
    if f["ant"]:
        parts.append(node("AntGrade", [rect((-45, 195), (40, 40)), image("#FFFFFF", "GradePanel_0")],
                          [node("AntIcon", [rect((0, 0), (34, 34)), image()])]))
        props["m_antGradePanelImage"] = ref(base + "/Select/AntGrade")
        props["m_antIconImage"] = ref(base + "/Select/AntGrade/AntIcon")
    if f["options"]:
        parts.append(label("Level", "", (0, 25), (400, 30), 20))
        parts.append(label("Main", "", (0, -15), (380, 30), 20, 3))
        parts += [label(f"Sub_{i}", "", (0, -50 - 32 * i), (380, 30), 18, 3) for i in range(4)]
        props["m_levelText"] = ref(base + "/Select/Level")
        props["m_mainOptiontext"] = ref(base + "/Select/Main")
        props["m_arrSubOptionText"] = [ref(base + f"/Select/Sub_{i}") for i in range(4)]
    else:
        parts.append(label("Explanation", "", (0, -40), (380, 150), 18, 0))
        props["m_expText"] = ref(base + "/Select/Explanation")
    parts.append(node("Lock", [rect((160, 190), (48, 48)), image("#FFFFFF", "Icon_Unlock"), {"type": "Button"},
                               {"type": "BtnClickSoundAddListener"}]))
    props["m_lockButton"] = ref(base + "/Select/Lock")
    if f["equip"]:
        parts.append(button("Equip", "Equip", (90, -200), (160, 50), "#27AE60"))
        parts.append(button("Unequip", "Unequip", (90, -200), (160, 50), "#7F8C8D"))
        props["m_equipButton"] = ref(base + "/Select/Equip")
        props["m_unequipButton"] = ref(base + "/Select/Unequip")
    parts.append(button("Reinforce", "Reinforce", (-90, -200) if f["equip"] else (0, -200), (160, 50), "#2980B9"))
    props["m_reinforceButton"] = ref(base + "/Select/Reinforce")
    if f["reroll"]:
        parts.append(button("ChangeSecondaryStat", "Re-roll", (150, 130), (110, 40), "#D35400", font=18))
        props["m_changeSecondaryStatButton"] = ref(base + "/Select/ChangeSecondaryStat")
        props["m_sChangeSecondaryStatPrefab"] = f"UI_{family}ChangeSecondaryStat"
    props["m_decomposeButton"] = ref(base + "/Decompose")
    props["m_sReinforcePrefab"] = f"UI_{family}Reinforce"
    props["m_sDecomposePrefab"] = f"UI_{family}Decompose"
    if family != "Relic":
        props[f"m_s{family}DetailObjectPrefab"] = f"UI_{family}DetailObject"
    if family == "Relic":
        props["m_relicEquip"] = ref("Pages/Page_0/RelicEquip")
        props["m_sRelicDetailObjectPrefab"] = "UI_RelicDetailObject"
    return node("Detail", [rect((400, -20), (420, 500)), image("#00000066"), {"type": f["detail"], "properties": props}],
                [node("Select", [stretch()], parts, active=False),
                 label("Empty", "Choose an item from the list.", (0, 0), (380, 60), 22),
                 button("Decompose", "Decompose", (-150, 220), (110, 40), "#8E44AD", font=18)])


def storage_page(family):
    f = FAMILIES[family]
    base = "Pages/Page_0"
    grades = [button(f"Grade_{g}", "", (-520 + 130 * g, 250), (120, 44), font=20, code=GRADE_TEXTS[g]) for g in range(4)]
    order = node("Order", [rect((80, 250), (160, 44)), image("#34495E"),
                           {"type": "Dropdown", "properties": {"options": f["orders"], "value": 0,
                                                               "captionText": ref(base + "/Order/Label")}}],
                 [node("Label", text(None, 20))])
    storage = label("Storage", "", (-230, 205), (780, 32), 20, 5)
    is_relic = family == "Relic"
    # The relic page keeps room above its list for the row of relic slots.
    grid_pos, grid_size = ((-230, -95), (780, 360)) if is_relic else ((-230, -45), (780, 460))
    grid = node("List", [rect(grid_pos, grid_size), image("#00000044"),
                         {"type": "ScrollRect", "properties": {"content": ref(base + "/List/Content"),
                                                               "horizontal": False, "vertical": True}},
                         {"type": "RectMask2D"}],
                [node("Content", [rect((0, 0), grid_size, (0.5, 1), (0.5, 1)),
                                  {"type": "GridLayoutGroup", "properties": {"cellSize": [112, 132], "spacing": [10, 10],
                                                                             "constraint": 1, "constraintCount": 6}},
                                  {"type": "ContentSizeFitter", "properties": {"verticalFit": 2}}])])
    check = node("Check", [rect((0, 0), (112, 132)), image("#F1C40F88")], active=False)
    props = {
        "m_sTilePrefab": f"UI_{family}Object",
        "m_contentTr": ref(base + "/List/Content"),
        "m_arrGradeBtnImg": [ref(base + f"/Grade_{g}") for g in range(4)],
        "m_checkImageTr": ref(base + "/Check"),
        "m_storeageText": ref(base + "/Storage"),
        "m_dropDown_Order": ref(base + "/Order"),
        "m_detailPanel": ref(base + "/Detail"),
    }
    children = grades + [order, storage, grid, check, detail(family)]
    if is_relic:
        children.insert(3, relic_slots())
        children.append(relic_equip())
        props["m_arrEquipRelicObj"] = [ref(f"{base}/Slots/Slot_{i}") for i in range(6)]
    return node("Page_0", [stretch(), {"type": f["list"], "properties": props}], children)


# The account levels that open the six relic slots; the stage panel's row carries the same values.
RELIC_SLOT_LEVELS = (0, 1, 2, 4, 6, 8)


def relic_slot(i, base, defense=False):
    path = f"{base}/Slot_{i}"
    props = {"m_nIndex": i, "m_nUnlockLevel": RELIC_SLOT_LEVELS[i], "m_isDefensePanel": defense,
             "m_gradeImage": ref(path), "m_equipObj": ref(path + "/Equip"), "m_emptyObj": ref(path + "/Empty"),
             "m_relicImage": ref(path + "/Equip/Relic"), "m_levelText": ref(path + "/Equip/Level"),
             "m_nameText": ref(path + "/Equip/Name"), "m_lockObj": ref(path + "/Lock"), "m_selectButton": ref(path)}
    return node(f"Slot_{i}", [rect((-325 + 130 * i, 0), (120, 80)), image("#FFFFFF", "GradePanel_0"), {"type": "Button"},
                              {"type": "BtnClickSoundAddListener"}, {"type": "RelicEquipObject", "properties": props}],
                [node("Equip", [stretch()], [node("Relic", [rect((-30, 8), (50, 50)), image()]),
                                             label("Level", "", (30, 18), (60, 24), 16),
                                             label("Name", "", (0, -28), (116, 22), 14)], active=False),
                 label("Empty", "Empty", (0, 0), (110, 30), 18),
                 node("Lock", [stretch(), image("#000000AA")], [node("Text", text("Locked", 16))], active=False)])


def relic_slots():
    return node("Slots", [rect((-230, 150), (780, 80))], [relic_slot(i, "Pages/Page_0/Slots") for i in range(6)])


def relic_side(name, pos, base, button_name, button_caption):
    path = f"{base}/{name}"
    return node(name, [rect(pos, (300, 440)), image("#00000066")],
                [node("Grade", [rect((0, 130), (120, 120)), image("#FFFFFF", "GradePanel_0")],
                      [node("Relic", [rect((0, 0), (100, 100)), image()])]),
                 label("Level", "", (0, 50), (280, 28), 20), label("Name", "", (0, 15), (280, 32), 22),
                 label("Exp", "", (0, -85), (280, 150), 16, 0),
                 button(button_name, button_caption, (0, -190), (160, 46), "#27AE60")]), {
        "GradeImage": ref(path + "/Grade"), "RelicImage": ref(path + "/Grade/Relic"), "LevelText": ref(path + "/Level"),
        "NameText": ref(path + "/Name"), "ExpText": ref(path + "/Exp")}


def relic_equip():
    base = "Pages/Page_0/RelicEquip/Panel"
    slot_side, slot_refs = relic_side("Slot", (-420, 0), base, "Unequip", "Unequip")
    chosen_side, chosen_refs = relic_side("Chosen", (420, 0), base, "Equip", "Equip")
    props = {"m_panel": ref(base), "m_contentTr": ref(base + "/List/Content"),
             "m_unequipButton": ref(base + "/Slot/Unequip"), "m_equipButton": ref(base + "/Chosen/Equip"),
             "m_closeButton": ref(base + "/Close"), "m_dropDown_Sort": ref(base + "/Sort")}
    props.update({"m_equip" + k: v for k, v in slot_refs.items()})
    props.update({"m_select" + k: v for k, v in chosen_refs.items()})
    grid = node("List", [rect((0, -20), (460, 480)), image("#00000044"),
                         {"type": "ScrollRect", "properties": {"content": ref(base + "/List/Content"),
                                                               "horizontal": False, "vertical": True}},
                         {"type": "RectMask2D"}],
                [node("Content", [rect((0, 0), (460, 480), (0.5, 1), (0.5, 1)),
                                  {"type": "GridLayoutGroup", "properties": {"cellSize": [100, 120], "spacing": [10, 10],
                                                                             "constraint": 1, "constraintCount": 4}},
                                  {"type": "ContentSizeFitter", "properties": {"verticalFit": 2}}])])
    sort = node("Sort", [rect((0, 250), (200, 44)), image("#34495E"),
                         {"type": "Dropdown", "properties": {"options": ["Grade", "Level", "Type"], "value": 0,
                                                             "captionText": ref(base + "/Sort/Label")}}],
                [node("Label", text(None, 20))])
    panel = node("Panel", [stretch(), image("#101820F0")],
                 [slot_side, grid, chosen_side, sort, button("Close", "X", (580, 300), (60, 60), "#C0392B")], active=False)
    return node("RelicEquip", [stretch(), {"type": "RelicEquip", "properties": props}], [panel])


# The pickable items of the sub-panels' lists: the picture fields keep each family's names.
DETAIL_OBJECT_PICTURES = {"Equipment": ("m_equipmentBGImage", "m_equipmentImage"),
                          "Rune": ("m_runeBGImage", "m_runeImage"), "Relic": ("m_runeBGImage", "m_runeImage")}


def detail_object(family):
    bg, picture = DETAIL_OBJECT_PICTURES[family]
    props = {bg: ref(""), picture: ref("Item"), "m_levelText": ref("Level"), "m_selectImgObj": ref("Selected"),
             "m_selectButton": ref(""), "m_moreInformationButton": ref("Info")}
    children = [node("Item", [rect((0, 10), (76, 76)), image()]), label("Level", "", (0, -46), (100, 24), 16)]
    if FAMILIES[family]["ant"]:
        children.append(node("AntGrade", [rect((-32, 42), (30, 30)), image("#FFFFFF", "GradePanel_0")],
                             [node("AntIcon", [rect((0, 0), (26, 26)), image()])]))
        props["m_antGradePanelImg"] = ref("AntGrade")
        props["m_antIconImage"] = ref("AntGrade/AntIcon")
    children.append(node("Selected", [stretch(), image("#F1C40F88")], active=False))
    children.append(button("Info", "i", (36, 46), (28, 28), "#34495E", font=16))
    return node(f"{family}DetailObject", [rect((0, 0), (100, 120)), image("#FFFFFF", "GradePanel_0"), {"type": "Button"},
                                          {"type": f"{family}DetailObject", "properties": props}], children)


def material_grid(size):
    return node("List", [rect((0, -20), size), image("#00000044"),
                         {"type": "ScrollRect", "properties": {"content": ref("Panel/List/Content"),
                                                               "horizontal": False, "vertical": True}},
                         {"type": "RectMask2D"}],
                [node("Content", [rect((0, 0), size, (0.5, 1), (0.5, 1)),
                                  {"type": "GridLayoutGroup", "properties": {"cellSize": [100, 120], "spacing": [10, 10],
                                                                             "constraint": 1, "constraintCount": 4}},
                                  {"type": "ContentSizeFitter", "properties": {"verticalFit": 2}}])])


def batch_toggles(y):
    """One toggle per grade that picks or unpicks every shown item of that grade."""
    return [node(f"Batch_{g}", [rect((-330 + 110 * g, y), (100, 40)), image("#2C3E50"), {"type": "Toggle"},
                                {"type": "ToggleSoundAddListener"}],
                 [node("Label", text(None, 18, code=GRADE_TEXTS[g])),
                  node("Check", [rect((40, 0), (16, 16)), image("#F1C40F")])]) for g in range(4)]


def sort_dropdown(options, pos):
    return node("Sort", [rect(pos, (180, 40)), image("#34495E"),
                         {"type": "Dropdown", "properties": {"options": options, "value": 0,
                                                             "captionText": ref("Panel/Sort/Label")}}],
                [node("Label", text(None, 18))])


def sub_panel(name, behaviour, props, children):
    props.update({"m_contentTr": ref("Panel/List/Content"), "m_dropDown_Sort": ref("Panel/Sort"),
                  "m_arrDecomToggle": [ref(f"Panel/Batch_{g}") for g in range(4)], "m_closeButton": ref("Panel/Close")})
    panel = node("Panel", [rect((0, 0), (1180, 640)), image("#101820F0")],
                 children + batch_toggles(280) + [button("Close", "X", (560, 290), (50, 50), "#C0392B")])
    return node(name, [stretch(), image("#000000AA"), {"type": "CanvasGroup"}, {"type": "CanvasGroupController"},
                       {"type": behaviour, "properties": props}], [panel], active=False)


REINFORCE_ORDERS = {"Equipment": ["Grade", "Level"], "Rune": ["Grade", "Level"], "Relic": ["Grade", "Level", "Type"]}
DECOMPOSE_ORDERS = {"Equipment": ["Grade", "Level", "Ant"], "Rune": ["Grade", "Level"], "Relic": ["Grade", "Level", "Type"]}
# The chance in percent of gold, then of one reinforce stone, when a piece is decomposed.
DECOMPOSE_PROBABILITY = {"Equipment": [70, 30], "Rune": [70, 30], "Relic": [60, 40]}
STONE_STEPS = (-10, -1, 1, 10)


def reinforce_target(family):
    """The target's side of the reinforce panel: pictures, level, name, stat lines and the experience bar."""
    f = FAMILIES[family]
    base = "Panel/Target"
    props = {"m_selectBGImage": ref(base + "/BG"), "m_selectImage": ref(base + "/BG/Item"),
             "m_levelText": ref(base + "/Level"), "m_addLevelText": ref(base + "/AddLevel"),
             "m_nameText": ref(base + "/Name"), "m_expProgressImg": ref(base + "/Exp/Fill"),
             "m_expText": ref(base + "/Exp/Text")}
    parts = [node("BG", [rect((0, 200), (110, 110)), image("#FFFFFF", "GradePanel_0")],
                  [node("Item", [rect((0, 0), (90, 90)), image()])]),
             label("Level", "", (-40, 125), (160, 30), 20), label("AddLevel", "", (80, 125), (100, 30), 20),
             label("Name", "", (0, 90), (340, 32), 22),
             node("Exp", [rect((0, 55), (320, 26)), image("#34495E")],
                  [node("Fill", [stretch(), {"type": "Image", "properties": {"color": "#27AE60", "type": 3,
                                                                             "fillMethod": 0, "fillOrigin": 0}}]),
                   node("Text", text("", 16))])]
    if f["ant"]:
        parts.append(node("AntGrade", [rect((-45, 240), (36, 36)), image("#FFFFFF", "GradePanel_0")],
                          [node("AntIcon", [rect((0, 0), (30, 30)), image()])]))
        props["m_antGradePanelImage"] = ref(base + "/AntGrade")
        props["m_antIconImage"] = ref(base + "/AntGrade/AntIcon")
    if f["options"]:
        parts.append(label("Main", "", (-40, 10), (260, 28), 18, 3))
        parts.append(label("AddMain", "", (130, 10), (80, 28), 18, 5))
        parts += [label(f"Sub_{i}", "", (-40, -25 - 30 * i), (260, 28), 16, 3) for i in range(4)]
        parts += [label(f"AddSub_{i}", "", (130, -25 - 30 * i), (80, 28), 16, 5) for i in range(4)]
        props["m_mainOptionText"] = ref(base + "/Main")
        props["m_addMainOptionText"] = ref(base + "/AddMain")
        props["m_arrSubOptionText"] = [ref(f"{base}/Sub_{i}") for i in range(4)]
        props["m_arrAddSubOptionText"] = [ref(f"{base}/AddSub_{i}") for i in range(4)]
    else:
        parts.append(label("Explanation", "", (0, -60), (340, 160), 16, 0))
        props["m_explanationText"] = ref(base + "/Explanation")
    return node("Target", [rect((-400, -20), (360, 560)), image("#00000066")], parts), props


def reinforce_payment():
    base = "Panel/Pay"
    props = {"m_possessionGoldText": ref(base + "/Gold"), "m_needGoldText": ref(base + "/NeedGold"),
             "m_PossessionReinforceStoneText": ref(base + "/Stones"), "m_reinforceButton": ref(base + "/Reinforce"),
             "m_arrStoneButton": [ref(f"{base}/Stone_{i}") for i in range(len(STONE_STEPS))],
             "m_nArrStoneStep": list(STONE_STEPS)}
    steps = [button(f"Stone_{i}", f"{step:+d}", (-105 + 70 * i, 20), (64, 40), "#34495E", font=18)
             for i, step in enumerate(STONE_STEPS)]
    parts = [label("GoldCaption", "Gold", (-60, 200), (120, 30), 18), label("Gold", "", (60, 200), (140, 30), 18),
             label("NeedCaption", "Cost", (-60, 160), (120, 30), 18), label("NeedGold", "", (60, 160), (140, 30), 18),
             label("StoneCaption", "Stones", (-60, 80), (120, 30), 18), label("Stones", "", (60, 80), (140, 30), 18)]
    parts += steps + [button("Reinforce", "Reinforce", (0, -200), (220, 60), "#27AE60")]
    return node("Pay", [rect((420, -20), (300, 560)), image("#00000066")], parts), props


def reinforce_panel(family):
    target, props = reinforce_target(family)
    pay, pay_props = reinforce_payment()
    props.update(pay_props)
    return sub_panel(f"{family}Reinforce", f"{family}Reinforce", props,
                     [target, material_grid((440, 500)), pay, sort_dropdown(REINFORCE_ORDERS[family], (450, 240))])


def decompose_panel(family):
    props = {"m_fArrProbability": DECOMPOSE_PROBABILITY[family], "m_decomposeButton": ref("Panel/Decompose")}
    return sub_panel(f"{family}Decompose", f"{family}Decompose", props,
                     [material_grid((440, 500)), sort_dropdown(DECOMPOSE_ORDERS[family], (450, 240)),
                      button("Decompose", "Decompose", (420, -200), (220, 60), "#8E44AD")])


# The largest number of sub options an item carries: one text per option on each side.
SUB_TEXTS = 4


def reroll_target(family):
    """The target's side of the re-roll panel: pictures, level, name and the option lines."""
    base = "Panel/Target"
    props = {"m_selectBGImage": ref(base + "/BG"), "m_selectImage": ref(base + "/BG/Item"),
             "m_levelText": ref(base + "/Level"), "m_nameText": ref(base + "/Name"),
             "m_mainOptionText": ref(base + "/Main"),
             "m_arrSubOptionText": [ref(f"{base}/Sub_{i}") for i in range(SUB_TEXTS)]}
    parts = [node("BG", [rect((0, 200), (110, 110)), image("#FFFFFF", "GradePanel_0")],
                  [node("Item", [rect((0, 0), (90, 90)), image()])]),
             label("Level", "", (0, 125), (200, 30), 20), label("Name", "", (0, 90), (340, 32), 22),
             label("Main", "", (0, 40), (320, 28), 18, 3)]
    parts += [label(f"Sub_{i}", "", (0, 5 - 32 * i), (320, 28), 16, 3) for i in range(SUB_TEXTS)]
    if FAMILIES[family]["ant"]:
        parts.append(node("AntGrade", [rect((-45, 240), (36, 36)), image("#FFFFFF", "GradePanel_0")],
                          [node("AntIcon", [rect((0, 0), (30, 30)), image()])]))
        props["m_antGradePanelImage"] = ref(base + "/AntGrade")
        props["m_antIconImage"] = ref(base + "/AntGrade/AntIcon")
    return node("Target", [rect((-400, -20), (360, 560)), image("#00000066")], parts), props


def reroll_payment():
    base = "Panel/Pay"
    props = {"m_possessionGoldText": ref(base + "/Gold"), "m_needGoldText": ref(base + "/NeedGold"),
             "m_explanationText": ref(base + "/Explanation"),
             "m_changeSecondaryStatButton": ref(base + "/ChangeSecondaryStat")}
    parts = [label("GoldCaption", "Gold", (-60, 200), (120, 30), 18), label("Gold", "", (60, 200), (140, 30), 18),
             label("NeedCaption", "Cost", (-60, 160), (120, 30), 18), label("NeedGold", "", (60, 160), (140, 30), 18),
             label("Explanation", "", (0, 60), (280, 120), 18),
             button("ChangeSecondaryStat", "Re-roll", (0, -200), (220, 60), "#D35400")]
    return node("Pay", [rect((420, -20), (300, 560)), image("#00000066")], parts), props


def reroll_choice():
    """The keep-or-change panel over the re-roll panel: the values before and after, and the two buttons."""
    base = "Panel/Choice"
    props = {"m_changePanelObj": ref(base),
             "m_arrBeforeSubOptionText": [ref(f"{base}/Card/Before_{i}") for i in range(SUB_TEXTS)],
             "m_arrAfterSubOptionText": [ref(f"{base}/Card/After_{i}") for i in range(SUB_TEXTS)],
             "m_maintainButton": ref(base + "/Card/Maintain"), "m_changeButton": ref(base + "/Card/Change")}
    parts = [label("BeforeCaption", "Before", (-160, 150), (280, 32), 22),
             label("AfterCaption", "After", (160, 150), (280, 32), 22)]
    parts += [label(f"Before_{i}", "", (-160, 100 - 40 * i), (300, 32), 18, 3) for i in range(SUB_TEXTS)]
    parts += [label(f"After_{i}", "", (160, 100 - 40 * i), (300, 32), 18, 3) for i in range(SUB_TEXTS)]
    parts += [button("Maintain", "Keep", (-120, -170), (180, 56), "#7F8C8D"),
              button("Change", "Change", (120, -170), (180, 56), "#27AE60")]
    return node("Choice", [stretch(), image("#000000CC")], [node("Card", [rect((0, 0), (720, 440)), image("#1B2631")],
                                                                 parts)], active=False), props


def change_secondary_stat_panel(family):
    target, props = reroll_target(family)
    pay, pay_props = reroll_payment()
    choice, choice_props = reroll_choice()
    props.update(pay_props)
    props.update(choice_props)
    props.update({"m_contentTr": ref("Panel/List/Content"), "m_closeButton": ref("Panel/Close")})
    name = f"{family}ChangeSecondaryStat"
    panel = node("Panel", [rect((0, 0), (1180, 640)), image("#101820F0")],
                 [target, material_grid((440, 500)), pay, button("Close", "X", (560, 290), (50, 50), "#C0392B"),
                  choice])
    return node(name, [stretch(), image("#000000AA"), {"type": "CanvasGroup"}, {"type": "CanvasGroupController"},
                       {"type": name, "properties": props}], [panel], active=False)


def window(family):
    pages = [storage_page(family)]
    pages += [node(f"Page_{i}", [stretch()], active=False) for i in range(1, len(FAMILIES[family]["tabs"]))]
    return node(f"{family}Panel", [stretch(), image("#1B2631")], [tabs(family), node("Pages", [stretch()], pages)],
                active=False)


def tile(family):
    f = FAMILIES[family]
    props = {"m_bgImage": ref(""), "m_itemImage": ref("Item"), "m_levelText": ref("Level"),
             "m_equipPanel": ref("Equipped"), "m_lockObj": ref("Lock"), "m_selectButton": ref("")}
    children = [node("Item", [rect((0, 10), (84, 84)), image()]),
                label("Level", "", (0, -50), (110, 26), 18)]
    if f["ant"]:
        children.append(node("AntGrade", [rect((-38, 48), (32, 32)), image("#FFFFFF", "GradePanel_0")],
                             [node("AntIcon", [rect((0, 0), (28, 28)), image()])]))
        props["m_antGradePanelImg"] = ref("AntGrade")
        props["m_antIconImg"] = ref("AntGrade/AntIcon")
    children.append(node("Equipped", [rect((38, 48), (30, 30)), image("#27AE60")],
                         [node("Text", text("E", 18))], active=False))
    children.append(node("Lock", [rect((38, 14), (30, 30)), image("#FFFFFF", "Icon_Lock")], active=False))
    return node(f"{family}Object", [rect((0, 0), (112, 132)), image("#FFFFFF", "GradePanel_0"), {"type": "Button"},
                                    {"type": f["tile"], "properties": props}], children)


def more_information(family):
    f = FAMILIES[family]
    props = {"m_bgImage": ref("Card/BG"), "m_itemImage": ref("Card/BG/Item"), "m_progressImage": ref("Card/Exp/Fill"),
             "m_levelText": ref("Card/Level"), "m_nameText": ref("Card/Name"), "m_expText": ref("Card/Exp/Text"),
             "m_confirmButton": ref("Card/Confirm")}
    parts = [node("BG", [rect((0, 170), (120, 120)), image("#FFFFFF", "GradePanel_0")],
                  [node("Item", [rect((0, 0), (100, 100)), image()])]),
             label("Name", "", (0, 90), (420, 36), 24), label("Level", "", (0, 55), (420, 30), 20),
             node("Exp", [rect((0, 20), (360, 28)), image("#34495E")],
                  [node("Fill", [stretch(), {"type": "Image", "properties": {"color": "#27AE60", "type": 3,
                                                                             "fillMethod": 0, "fillOrigin": 0}}]),
                   node("Text", text("", 18))])]
    if f["options"]:
        parts.append(label("Main", "", (0, -20), (400, 30), 20, 3))
        parts += [label(f"Sub_{i}", "", (0, -55 - 32 * i), (400, 30), 18, 3) for i in range(4)]
        props["m_mainOptionText"] = ref("Card/Main")
        props["m_arrSubOptionText"] = [ref(f"Card/Sub_{i}") for i in range(4)]
    else:
        parts.append(label("Explanation", "", (0, -80), (400, 150), 18, 0))
        props["m_explanationText"] = ref("Card/Explanation")
    parts.append(button("Confirm", "OK", (0, -230), (180, 50), "#27AE60"))
    return node(f"{family}MoreInformation", [stretch(), image("#000000CC"), {"type": "CanvasGroup"},
                                             {"type": "CanvasGroupController"},
                                             {"type": f"{family}MoreInformation", "properties": props}],
                [node("Card", [rect((0, 0), (460, 540)), image("#1B2631")], parts)], active=False)


def write(name, obj):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
        out.write(json.dumps(obj, ensure_ascii=False))


def main():
    for family in FAMILIES:
        write(f"UI_{family}Panel", window(family))
        write(f"UI_{family}Object", tile(family))
        write(f"UI_{family}MoreInformation", more_information(family))
        write(f"UI_{family}DetailObject", detail_object(family))
        write(f"UI_{family}Reinforce", reinforce_panel(family))
        write(f"UI_{family}Decompose", decompose_panel(family))
        if FAMILIES[family]["reroll"]:
            write(f"UI_{family}ChangeSecondaryStat", change_secondary_stat_panel(family))


if __name__ == "__main__":
    main()
