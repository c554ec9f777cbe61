#!/usr/bin/env python3
"""Writes the object templates of a card's weapon-equip panel into data/assets/GameObject/.

  tools/gen_weapon_equip_templates.py

UI_EquipmentEquip is made over the card window's page when the panel first opens: the worn weapon, the
ant's other weapons as a grid with a sort drop-down, the chosen weapon, and the buttons. The grid's tiles
are the equipment detail objects that tools/gen_gear_templates.py writes. Run it after changing the
layout, then tools/gen_charts.py to renew the package digest.
"""
from gen_gear_templates import button, image, label, node, rect, ref, stretch, text, write

SUB_TEXTS = 4


def side(name, pos, base, action, caption):
    path = f"{base}/{name}"
    parts = [node("Grade", [rect((0, 130), (120, 120)), image("#FFFFFF", "GradePanel_0")],
                  [node("Weapon", [rect((0, 0), (100, 100)), image()], active=False)]),
             label("Name", "", (0, 45), (300, 32), 22), label("Main", "", (0, 5), (300, 28), 18, 3)]
    parts += [label(f"Sub_{i}", "", (0, -27 - 28 * i), (300, 26), 16, 3) for i in range(SUB_TEXTS)]
    parts.append(button(action, caption, (0, -205), (180, 46), "#27AE60"))
    refs = {"GradeImage": ref(path + "/Grade"), "WeaponImage": ref(path + "/Grade/Weapon"),
            "NameText": ref(path + "/Name"), "MainText": ref(path + "/Main"),
            "SubTexts": [ref(f"{path}/Sub_{i}") for i in range(SUB_TEXTS)]}
    return node(name, [rect(pos, (320, 480)), image("#00000066")], parts), refs


def panel():
    base = "Panel"
    worn, worn_refs = side("Worn", (-440, 0), base, "Unequip", "Unequip")
    chosen, chosen_refs = side("Chosen", (440, 0), base, "Equip", "")
    grid = node("List", [rect((0, -20), (460, 480)), image("#00000044"),
                         {"type": "ScrollRect", "properties": {"content": ref(base + "/List/Content"),
                                                               "horizontal": False, "vertical": True}},
                         {"type": "RectMask2D"}],
                [node("Content", [rect((0, 0), (460, 480), (0.5, 1), (0.5, 1)),
                                  {"type": "GridLayoutGroup", "properties": {"cellSize": [108, 128], "spacing": [8, 8],
                                                                             "constraint": 1, "constraintCount": 4}},
                                  {"type": "ContentSizeFitter", "properties": {"verticalFit": 2}}])])
    sort = node("Sort", [rect((0, 250), (200, 44)), image("#34495E"),
                         {"type": "Dropdown", "properties": {"options": ["Grade", "Level"], "value": 0,
                                                             "captionText": ref(base + "/Sort/Label")}}],
                [node("Label", text(None, 20))])
    props = {"m_sEquipmentDetailObjPrefab": "UI_EquipmentDetailObject", "m_panel": ref(base),
             "m_contentTr": ref(base + "/List/Content"), "m_unequipButton": ref(base + "/Worn/Unequip"),
             "m_equipButton": ref(base + "/Chosen/Equip"), "m_equipButtonText": ref(base + "/Chosen/Equip/Text"),
             "m_closeButton": ref(base + "/Close"), "m_dropDown_Sort": ref(base + "/Sort")}
    props.update({"m_equip" + k: v for k, v in worn_refs.items()})
    props.update({"m_select" + k: v for k, v in chosen_refs.items()})
    body = node("Panel", [stretch(), image("#101820F0")],
                [worn, grid, chosen, sort, button("Close", "X", (590, 310), (60, 60), "#C0392B")], active=False)
    return node("EquipmentEquip", [stretch(), {"type": "EquipmentEquip", "properties": props}], [body])


def main():
    write("UI_EquipmentEquip", panel())


if __name__ == "__main__":
    main()
