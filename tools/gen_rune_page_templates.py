#!/usr/bin/env python3
"""Writes the object templates of the rune window's page tab into data/assets/GameObject/.

  tools/gen_rune_page_templates.py

UI_RunePagePanel is made into the rune window's second page: the page count, the price and the add
button, the row of page tiles, the page editor with its rune chooser, and the six-step dialog that makes
a page. UI_RunePageObject is one page tile, UI_RuneOfRunePageObject one candidate of the chooser. Run it
after changing the layout, then tools/gen_charts.py to renew the package digest.
"""
from gen_gear_templates import button, image, label, node, rect, ref, stretch, text, write

SLOTS = 5
COLORS = 7
# The account levels that open the five slots, one per rune form.
SLOT_LEVELS = (0, 1, 2, 3, 5)
# Where each form's slot sits on a page tile: north, north-east, south-east, south-west, north-west.
SLOT_POSITIONS = ((0, 80), (95, 15), (60, -100), (-60, -100), (-95, 15))
SUB_TEXTS = 4


def scroll(name, pos, size, content_behaviours, horizontal, base):
    path = f"{base}/{name}" if base else name
    return node(name, [rect(pos, size), image("#00000044"),
                       {"type": "ScrollRect", "properties": {"content": ref(path + "/Content"),
                                                             "horizontal": horizontal, "vertical": not horizontal}},
                       {"type": "RectMask2D"}],
                [node("Content", [rect((0, 0), size, (0, 0.5) if horizontal else (0.5, 1),
                                       (0, 0.5) if horizontal else (0.5, 1))] + content_behaviours)])


def input_field(name, pos, size, path, active=True):
    return node(name, [rect(pos, size), image("#ECF0F1"),
                       {"type": "InputField", "properties": {"textComponent": ref(path + "/Text"), "characterLimit": 16}}],
                [node("Text", text("", 20, color="#1B2631"))], active)


def rune_side(name, pos, base, action, caption):
    """One side of the chooser and its references, named as the editor reads them."""
    path = f"{base}/{name}"
    parts = [node("Slot", [rect((0, 190), (90, 90)), image("#FFFFFF", "RuneEmpty_0_0")]),
             node("Grade", [rect((0, 90), (100, 100)), image("#FFFFFF", "GradePanel_0")],
                  [node("Rune", [rect((0, 0), (84, 84)), image()], active=False)]),
             label("Level", "", (0, 25), (300, 26), 18), label("Name", "", (0, -5), (300, 30), 20),
             label("Main", "", (0, -40), (300, 28), 18, 3)]
    parts += [label(f"Sub_{i}", "", (0, -70 - 28 * i), (300, 26), 16, 3) for i in range(SUB_TEXTS)]
    parts.append(button(action, caption, (0, -215), (180, 46), "#27AE60"))
    refs = {"SlotImage": ref(path + "/Slot"), "GradeImage": ref(path + "/Grade"), "RuneImage": ref(path + "/Grade/Rune"),
            "LevelText": ref(path + "/Level"), "NameText": ref(path + "/Name"), "MainText": ref(path + "/Main"),
            "SubTexts": [ref(f"{path}/Sub_{i}") for i in range(SUB_TEXTS)]}
    return node(name, [rect(pos, (320, 500)), image("#00000066")], parts), refs


def chooser(base):
    path = f"{base}/Chooser"
    slot_side, slot_refs = rune_side("SlotSide", (-440, -10), path, "Unequip", "Unequip")
    candidate_side, candidate_refs = rune_side("CandidateSide", (440, -10), path, "EquipOrChange", "")
    grid = [{"type": "GridLayoutGroup", "properties": {"cellSize": [100, 120], "spacing": [10, 10],
                                                       "constraint": 1, "constraintCount": 4}},
            {"type": "ContentSizeFitter", "properties": {"verticalFit": 2}}]
    sort = node("Sort", [rect((0, 250), (200, 44)), image("#34495E"),
                         {"type": "Dropdown", "properties": {"options": ["Grade", "Level"], "value": 0,
                                                             "captionText": ref(path + "/Sort/Label")}}],
                [node("Label", text(None, 20))])
    panel = node("Chooser", [stretch(), image("#0B1016F8")],
                 [slot_side, scroll("List", (0, -20), (460, 460), grid, False, path), candidate_side, sort,
                  button("Close", "X", (590, 310), (60, 60), "#C0392B")], active=False)
    props = {"m_equipRunePanel": ref(path), "m_unequipRuneButton": ref(path + "/SlotSide/Unequip"),
             "m_equipOrChangeButton": ref(path + "/CandidateSide/EquipOrChange"),
             "m_equipOrChangeButtonText": ref(path + "/CandidateSide/EquipOrChange/Text"),
             "m_closeEquipRuneButton": ref(path + "/Close"), "m_contentTr": ref(path + "/List/Content"),
             "m_dropDown_Sort": ref(path + "/Sort"), "m_sRuneOfRunePageObjectPrefab": "UI_RuneOfRunePageObject"}
    props.update({"m_slot" + k: v for k, v in slot_refs.items()})
    props.update({"m_candidate" + k: v for k, v in candidate_refs.items()})
    return panel, props


def editor():
    base = "Editor/Panel"
    chooser_panel, props = chooser(base)
    props.update({"m_panel": ref(base), "m_pageAnchor": ref(base + "/Anchor"), "m_statsText": ref(base + "/Stats"),
                  "m_equipPageButton": ref(base + "/EquipPage"), "m_equipPageButtonText": ref(base + "/EquipPage/Text"),
                  "m_confirmButton": ref(base + "/Confirm"), "m_deleteButton": ref(base + "/Delete")})
    panel = node("Panel", [stretch(), image("#101820F0")],
                 [node("Anchor", [rect((-330, 20), (10, 10))]),
                  node("StatsBox", [rect((250, 40), (600, 420)), image("#00000066")]),
                  label("Stats", "", (250, 40), (570, 400), 20, 0),
                  button("Delete", "Delete", (0, -280), (200, 56), "#C0392B"),
                  button("EquipPage", "", (250, -280), (200, 56), "#27AE60"),
                  button("Confirm", "OK", (500, -280), (200, 56), "#2980B9"),
                  chooser_panel], active=False)
    return node("Editor", [stretch(), {"type": "SelectRunePagePanel", "properties": props}], [panel])


def add_dialog():
    base = "AddPage/Box"
    slots = [node(f"Slot_{i}", [rect((-240 + 120 * i, 100), (100, 100)), image("#FFFFFF", f"RuneEmpty_0_{i}")])
             for i in range(SLOTS)]
    colors = [node(f"Color_{c}", [rect((-270 + 90 * c, 0), (80, 60)), image("#FFFFFF", f"RuneColor_{c}"),
                                  {"type": "Button"}, {"type": "BtnClickSoundAddListener"}]) for c in range(COLORS)]
    box = node("Box", [rect((0, 0), (760, 540)), image("#1B2631")],
               [label("Notice", "", (0, 220), (700, 40), 22)] + slots +
               [node("Colors", [rect((0, -20), (680, 70))], colors),
                label("Preview", "", (0, -100), (500, 36), 24),
                input_field("NameInput", (0, -150), (420, 48), base + "/NameInput", active=False),
                button("Next", "", (0, -225), (220, 56), "#27AE60"),
                button("Close", "X", (345, 235), (56, 56), "#C0392B")])
    props = {"m_addRunePagePanel": ref("AddPage"),
             "m_arrAddRuneSlotImage": [ref(f"{base}/Slot_{i}") for i in range(SLOTS)],
             "m_arrAddRuneColorImage": [ref(f"{base}/Colors/Color_{c}") for c in range(COLORS)],
             "m_addRuneColorObj": ref(base + "/Colors"), "m_addRuneNoticeText": ref(base + "/Notice"),
             "m_nextButton": ref(base + "/Next"), "m_nextButtonText": ref(base + "/Next/Text"),
             "m_runeNamePreviewText": ref(base + "/Preview"), "m_runeNameInput": ref(base + "/NameInput"),
             "m_closeAddButton": ref(base + "/Close")}
    return node("AddPage", [stretch(), image("#000000CC")], [box], active=False), props


def panel():
    grid = [{"type": "GridLayoutGroup", "properties": {"cellSize": [300, 420], "spacing": [24, 0],
                                                       "padding": [20, 20, 10, 10], "constraint": 2,
                                                       "constraintCount": 1}},
            {"type": "HorizontalContentSizeController", "properties": {"m_scrollViewTr": ref("List")}}]
    row = scroll("List", (0, -50), (1200, 440), grid, True, "")
    row["children"][0]["children"] = [node("Placeholder", [rect((0, 0), (300, 420)), image("#FFFFFF22")], active=False)]
    dialog, dialog_props = add_dialog()
    props = {"m_nArrUnlockAccountLevel": list(SLOT_LEVELS), "m_arrPlusOrLockSprite": ["Icon_Plus", "Icon_Lock"],
             "m_sRunePageObjectPrefab": "UI_RunePageObject", "m_contentTr": ref("List/Content"),
             "m_contentSizeController": ref("List/Content"), "m_placeholderObj": ref("List/Content/Placeholder"),
             "m_storageText": ref("Storage"), "m_priceText": ref("Add/Price"), "m_addButton": ref("Add"),
             "m_selectRunePagePanel": ref("Editor")}
    props.update(dialog_props)
    add = node("Add", [rect((450, 210), (240, 56)), image("#27AE60"), {"type": "Button"},
                       {"type": "BtnClickSoundAddListener"}],
               [label("Plus", "+", (-90, 0), (50, 50), 32), label("Price", "", (20, 0), (170, 50), 22)])
    return node("RunePagePanel", [stretch(), {"type": "RunePagePanel", "properties": props}],
                [label("Storage", "", (-480, 210), (240, 50), 24), add, row, editor(), dialog])


def page_object():
    slots = []
    for k, (x, y) in enumerate(SLOT_POSITIONS):
        slots.append(node(f"Slot_{k}", [rect((x, y), (84, 84)), image("#FFFFFF", f"RuneEmpty_0_{k}"), {"type": "Button"},
                                        {"type": "BtnClickSoundAddListener"}],
                          [node("Rune", [rect((0, 0), (70, 70)), image()], active=False),
                           node("Plus", [rect((0, 0), (36, 36)), image("#FFFFFF", "Icon_Plus")])]))
    props = {"m_arrSlotImage": [ref(f"Slot_{k}") for k in range(SLOTS)],
             "m_arrRuneImage": [ref(f"Slot_{k}/Rune") for k in range(SLOTS)],
             "m_arrPlusImage": [ref(f"Slot_{k}/Plus") for k in range(SLOTS)],
             "m_arrSlotButton": [ref(f"Slot_{k}") for k in range(SLOTS)],
             "m_equipMarkObj": ref("Equipped"), "m_nameText": ref("Name"), "m_editNameButton": ref("EditName"),
             "m_nameInput": ref("NameInput"), "m_selectButton": ref("")}
    children = [label("Name", "", (0, 180), (210, 40), 22),
                button("EditName", "Edit", (122, 180), (52, 40), "#2980B9", font=14, active=False),
                node("Equipped", [rect((-122, 180), (44, 40)), image("#27AE60")], [node("Text", text("E", 20))],
                     active=False),
                input_field("NameInput", (0, 135), (270, 44), "NameInput", active=False)] + slots
    return node("RunePageObject", [rect((0, 0), (300, 420)), image("#2C3E50"), {"type": "Button"},
                                   {"type": "RunePageObject", "properties": props}], children)


def candidate():
    props = {"m_gradeImage": ref(""), "m_runeImage": ref("Rune"), "m_levelText": ref("Level"),
             "m_checkObj": ref("Check"), "m_selectButton": ref("")}
    return node("RuneOfRunePageObject", [rect((0, 0), (100, 120)), image("#FFFFFF", "GradePanel_0"), {"type": "Button"},
                                         {"type": "RuneOfRunePageObject", "properties": props}],
                [node("Rune", [rect((0, 10), (76, 76)), image()]), label("Level", "", (0, -46), (100, 24), 16),
                 node("Check", [stretch(), image("#F1C40F88")], active=False)])


def main():
    write("UI_RunePagePanel", panel())
    write("UI_RunePageObject", page_object())
    write("UI_RuneOfRunePageObject", candidate())


if __name__ == "__main__":
    main()
