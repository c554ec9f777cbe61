#!/usr/bin/env python3
"""Writes the object templates of the three gear windows into data/assets/GameObject/.

  tools/gen_gear_templates.py

The equipment, rune and relic windows share one layout: tab buttons along the bottom, the storage page
(grade tabs, order drop-down, storage text, the tile grid and the detail panel beside it) and one empty
page per further tab (the gacha tab and the rune pages fill theirs). Each family's tile template is
written beside its window. Run it after changing the layout, then tools/gen_charts.py to renew the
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
    parts.append(node("Lock", [rect((160, 190), (48, 48)), image("#FFFFFF", "Icon_Unlock")]))
    if f["equip"]:
        parts.append(button("Equip", "Equip", (0, -200), (180, 50), "#27AE60"))
        parts.append(button("Unequip", "Unequip", (0, -200), (180, 50), "#7F8C8D"))
        props["m_equipButton"] = ref(base + "/Select/Equip")
        props["m_unequipButton"] = ref(base + "/Select/Unequip")
    return node("Detail", [rect((400, -20), (420, 500)), image("#00000066"), {"type": f["detail"], "properties": props}],
                [node("Select", [stretch()], parts, active=False),
                 label("Empty", "Choose an item from the list.", (0, 0), (380, 60), 22)])


def storage_page(family):
    f = FAMILIES[family]
    base = "Pages/Page_0"
    grades = [button(f"Grade_{g}", "", (-520 + 130 * g, 250), (120, 44), font=20, code=GRADE_TEXTS[g]) for g in range(4)]
    order = node("Order", [rect((80, 250), (160, 44)), image("#34495E"),
                           {"type": "Dropdown", "properties": {"options": f["orders"], "value": 0,
                                                               "captionText": ref(base + "/Order/Label")}}],
                 [node("Label", text(None, 20))])
    storage = label("Storage", "", (-230, 205), (780, 32), 20, 5)
    grid = node("List", [rect((-230, -45), (780, 460)), image("#00000044"),
                         {"type": "ScrollRect", "properties": {"content": ref(base + "/List/Content"),
                                                               "horizontal": False, "vertical": True}},
                         {"type": "RectMask2D"}],
                [node("Content", [rect((0, 0), (780, 460), (0.5, 1), (0.5, 1)),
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
    return node("Page_0", [stretch(), {"type": f["list"], "properties": props}],
                grades + [order, storage, grid, check, detail(family)])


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


def write(name, obj):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
        out.write(json.dumps(obj, ensure_ascii=False))


def main():
    for family in FAMILIES:
        write(f"UI_{family}Panel", window(family))
        write(f"UI_{family}Object", tile(family))


if __name__ == "__main__":
    main()
