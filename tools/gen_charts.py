#!/usr/bin/env python3
"""Writes the default data charts in data/charts/ from the compact tables below.

  tools/gen_charts.py           # (re)write every chart
  tools/gen_charts.py --check   # exit 1 when a chart on disk differs from what the tables give

Every chart is {"rows": [...]} with one row per line; a row maps a column to {"S": text}.
Rows keep the order the game reads them in; columns are sorted so diffs stay small.
"""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "charts")
ASSETS = os.path.join(ROOT, "data", "assets")

# The asset packer owns the package's content digest; the chart carries it.
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "packer"))
import pack  # noqa: E402

CHARTS = {}


def cell(v):
    if isinstance(v, bool):
        return "TRUE" if v else "FALSE"
    if isinstance(v, float):
        t = ("%.4f" % v).rstrip("0")
        return t + "0" if t.endswith(".") else t
    return str(v)


def row(**cols):
    return {k: {"S": cell(v)} for k, v in cols.items() if v is not None}


def chart(name, rows):
    assert name not in CHARTS, name
    CHARTS[name] = rows


def joined(values, sep="/"):
    return sep.join(cell(v) for v in values)


def loc(stem, kor, eng):
    """The two localised cells of one column stem."""
    return {stem + "_Kor": kor, stem + "_Eng": eng}


def per_star(base, step):
    """One value per card star 0..3."""
    return [base + step * s for s in range(4)]


def render(rows):
    lines = [json.dumps(r, ensure_ascii=False, sort_keys=True) for r in rows]
    return '{"rows": [\n' + ",\n".join(lines) + "\n]}\n"


# ---------------------------------------------------------------------------------------------
# Ants: 45 classes. Rows are grouped by grade (0 to 3) as the gacha and the grade lookups need.
# class word, grade, attack type (0 physical, 1 magic), attack distance (0 near, 1 ranged),
# projectile, names, skill text and its abilities (one list of four star values each).

ATTACKER, DEFENDER, SUPPORTER = "ATTACKER", "DEFENDER", "SUPPORTER"
CLASS_NUM = {DEFENDER: 0, ATTACKER: 1, SUPPORTER: 2}

ANTS = [
    # code, class, atk type, distance, projectile, kor, eng, exp kor, exp eng, abilities
    (0, ATTACKER, 0, 0, None, "병정개미", "Soldier Ant",
     "{0}번째 공격마다 반드시 치명타를 가합니다.", "Every {0}th hit is a sure critical strike.",
     [[5, 4, 4, 3]]),
    (1, ATTACKER, 0, 0, None, "독침개미", "Stinger Ant",
     "공격할 때마다 방어를 무시하는 마법 피해 {0}을(를) 더합니다.", "Each hit adds {0} magic damage that ignores defence.",
     [[8, 12, 18, 26]]),
    (2, ATTACKER, 0, 0, None, "파쇄개미", "Breaker Ant",
     "방어형 적에게 공격력의 {0}% 추가 피해를 줍니다.", "Deals {0}% extra damage to defender enemies.",
     [[30, 40, 55, 75]]),
    (3, ATTACKER, 0, 0, None, "산성개미", "Acid Ant",
     "{0}% 확률로 공격력의 {1}% 피해를 주고 4초간 부식({2})시킵니다.",
     "{0}% chance to deal {1}% damage and corrode the target for 4 s ({2}).",
     [[20, 22, 25, 30], [150, 170, 190, 220], [10, 15, 20, 30]]),
    (4, ATTACKER, 0, 0, None, "처형개미", "Executioner Ant",
     "체력이 {0}% 이하인 적에게 공격력의 {1}% 추가 피해를 줍니다.",
     "Against targets at or below {0}% HP, deals {1}% extra damage.",
     [[30, 32, 35, 40], [100, 130, 160, 200]]),
    (5, ATTACKER, 0, 0, None, "돌격개미", "Charger Ant",
     "{0}% 확률로 {1}% 피해를 주고 적을 밀쳐냅니다.", "{0}% chance to hit for {1}% and knock the target back.",
     [[15, 17, 20, 25], [140, 160, 180, 210]]),
    (6, ATTACKER, 0, 0, None, "사냥개미", "Hunter Ant",
     "보스와 거대한 적에게 공격력의 {0}% 추가 피해를 줍니다.", "Deals {0}% extra damage to bosses and giants.",
     [[40, 55, 70, 90]]),
    (7, ATTACKER, 1, 0, None, "저주개미", "Hex Ant",
     "{0}% 확률로 {1}% 마법 피해를 주고 4초간 저주({2})를 겁니다.",
     "{0}% chance to deal {1}% magic damage and curse the target for 4 s ({2}).",
     [[20, 22, 25, 30], [150, 170, 190, 220], [10, 15, 20, 30]]),
    (100, ATTACKER, 0, 0, None, "검객개미", "Blade Ant",
     "{0}% 확률로 적 마법 방어의 {1}%만큼 방어 무시 마법 피해를 더합니다.",
     "{0}% chance to add magic damage equal to {1}% of the target's magic defence, ignoring defence.",
     [[20, 22, 25, 30], [200, 250, 300, 400]]),
    (101, ATTACKER, 0, 0, None, "결투개미", "Duelist Ant",
     "{0}% 확률로 공격력의 {1}%와 적 최대 체력의 {2}% 피해를 줍니다.",
     "{0}% chance to deal {1}% of attack plus {2}% of the target's maximum HP.",
     [[15, 17, 20, 25], [120, 140, 160, 200], [3, 4, 5, 7]]),
    (102, ATTACKER, 0, 0, None, "회오리개미", "Whirl Ant",
     "{0}번 공격마다 주변 적에게 {1}% 피해를 줍니다.", "Every {0} hits, spins to deal {1}% damage around it.",
     [[4, 4, 3, 3], [120, 140, 160, 200]]),
    (103, ATTACKER, 0, 0, None, "기절개미", "Stunner Ant",
     "{0}% 확률로 방어를 무시하는 {1}% 피해를 주고 {2}초간 기절시킵니다.",
     "{0}% chance to deal {1}% damage ignoring defence and stun for {2} s.",
     [[15, 17, 20, 25], [100, 120, 140, 170], [1, 1.5, 2, 2.5]]),
    (104, ATTACKER, 0, 0, None, "망치개미", "Hammer Ant",
     "{0}% 확률로 주변 적에게 {1}% 물리 피해를 주고 밀쳐냅니다.",
     "{0}% chance to smash nearby enemies for {1}% physical damage and knock them back.",
     [[15, 17, 20, 25], [130, 150, 170, 200]]),
    (105, ATTACKER, 0, 0, None, "그림자개미", "Shadow Ant",
     "웨이브마다 한 번 지원형 적에게 뛰어들어 5초간 은신(회피 {0})합니다.",
     "Once a wave, leaps onto a support enemy and hides for 5 s (evasion {0}).",
     [[40, 50, 60, 80]]),
    (200, ATTACKER, 0, 0, None, "흡혈개미", "Vampire Ant",
     "{0}% 확률로 적 최대 체력의 {1}% 피해를 더하고 주변 아군을 {2}% 치유합니다.",
     "{0}% chance to add {1}% of the target's maximum HP and heal nearby allies by {2}%.",
     [[15, 17, 20, 25], [4, 5, 6, 8], [5, 6, 8, 10]]),
    (201, ATTACKER, 0, 1, "ARROW_DIRECT,0", "명사수개미", "Marksman Ant",
     "{0}% 확률로 세 발을 쏘고, 세 번째 화살은 {1}% 피해와 함께 은신합니다.",
     "{0}% chance to fire three shots; the third deals {1}% and grants stealth.",
     [[20, 22, 25, 30], [200, 230, 260, 300]]),
    (202, ATTACKER, 0, 0, None, "광전사개미", "Berserker Ant",
     "잃은 체력 1%마다 공격력 {0}%, 공격 속도 {1}%가 오릅니다.",
     "For every 1% of HP lost, gains {0}% attack and {1}% attack speed.",
     [[1, 1.2, 1.4, 1.6], [0.5, 0.6, 0.7, 0.8]]),
    (300, ATTACKER, 0, 0, None, "대지개미", "Quake Ant",
     "{0}% 확률로 땅을 흔들어 {1}% 피해, 파괴({2}), {3}초 기절을 줍니다.",
     "{0}% chance to shake the ground: {1}% damage, Destroy ({2}) and a {3} s stun.",
     [[15, 17, 20, 25], [150, 180, 210, 250], [20, 25, 30, 40], [1, 1.5, 2, 2.5]]),
    (301, ATTACKER, 0, 0, None, "폭풍개미", "Tempest Ant",
     "{0}% 확률로 주변에 {1}% 피해를 주고 이어서 {2}% 피해를 줍니다.",
     "{0}% chance to strike around it for {1}%, then again for {2}%.",
     [[15, 17, 20, 25], [120, 140, 160, 190], [150, 170, 200, 240]]),
    (1000, DEFENDER, 0, 0, None, "가시개미", "Thorn Ant",
     "받은 물리 피해의 {1}%를 공격자에게 되돌려줍니다.", "Returns {1}% of physical damage taken to the attacker.",
     [[0, 0, 0, 0], [20, 25, 30, 40]]),
    (1001, DEFENDER, 0, 0, None, "방패개미", "Shield Ant",
     "{0}번 공격받을 때마다 {1}% 피해로 반격하고 {2}초간 기절시킵니다.",
     "After every {0} hits taken, strikes back for {1}% and stuns for {2} s.",
     [[5, 5, 4, 4], [120, 140, 160, 200], [1, 1.5, 2, 2.5]]),
    (1002, DEFENDER, 0, 0, None, "반격개미", "Counter Ant",
     "근접 공격을 받으면 {0}% 확률로 마법 방어의 {1}% 피해로 반격합니다.",
     "When hit in melee, {0}% chance to strike back for {1}% of its magic defence.",
     [[20, 22, 25, 30], [300, 350, 400, 500]]),
    (1003, DEFENDER, 0, 0, None, "흡수개미", "Absorb Ant",
     "마법 피해를 받으면 {0}% 확률로 받은 피해의 {1}%를 회복합니다.",
     "When taking magic damage, {0}% chance to heal {1}% of it.",
     [[30, 35, 40, 50], [50, 60, 70, 90]]),
    (1100, DEFENDER, 0, 0, None, "치유개미", "Medic Ant",
     "{0}% 확률로 주변 아군의 체력을 {1}% 회복합니다.", "{0}% chance to heal nearby allies by {1}%.",
     [[20, 22, 25, 30], [8, 10, 12, 15]]),
    (1101, DEFENDER, 0, 0, None, "가시갑옷개미", "Spike Ant",
     "공격받으면 {0}% 확률로 주변에 {1}% 피해를 줍니다.", "When hit, {0}% chance to deal {1}% damage around it.",
     [[15, 17, 20, 25], [100, 120, 140, 170]]),
    (1102, DEFENDER, 1, 0, None, "섬광개미", "Flash Ant",
     "{0}% 확률로 {1}% 마법 피해를 주고 4초간 실명시킵니다.",
     "{0}% chance to deal {1}% magic damage and blind the target for 4 s.",
     [[15, 17, 20, 25], [130, 150, 170, 200]]),
    (1200, DEFENDER, 0, 0, None, "강철개미", "Steel Ant",
     "공격할 때마다 체력을 {0}% 회복하고, 체력 50% 이하에서 방어가 {1} 오릅니다.",
     "Heals {0}% with every hit; below half HP its defence rises by {1}.",
     [[2, 2.5, 3, 4], [20, 30, 40, 60]]),
    (1201, DEFENDER, 0, 0, None, "수호개미", "Guardian Ant",
     "공격받으면 {0}% 확률로 4초간 보호막({1})을 얻습니다.", "When hit, {0}% chance to gain a 4 s shield ({1}).",
     [[15, 17, 20, 25], [30, 35, 40, 50]]),
    (1202, DEFENDER, 0, 0, None, "철벽개미", "Bulwark Ant",
     "{0}% 확률로 물리 방어의 {1}%에 적이 잃은 체력의 {2}%를 더한 피해를 줍니다.",
     "{0}% chance to deal {1}% of its physical defence plus {2}% of the target's missing HP.",
     [[15, 17, 20, 25], [300, 350, 400, 500], [10, 12, 15, 20]]),
    (1300, DEFENDER, 0, 0, None, "성기사개미", "Paladin Ant",
     "{0}% 확률로 성스러운 빛을 내려 아군을 {1}% 치유하고 재생({2})을 주거나 적에게 {3}% 피해를 줍니다.",
     "{0}% chance of holy light: heals allies {1}% with Recycling ({2}), or smites the enemy for {3}%.",
     [[15, 17, 20, 25], [10, 12, 15, 20], [5, 6, 8, 10], [150, 180, 210, 250]]),
    (1301, DEFENDER, 0, 0, None, "운석개미", "Meteor Ant",
     "{0}% 확률로 체력을 {1}% 회복하고 가장 먼 적에게 방어의 {2}% 운석을 떨어뜨립니다.",
     "{0}% chance to heal {1}% and drop a meteor worth {2}% of its defence on the farthest enemy.",
     [[15, 17, 20, 25], [5, 6, 8, 10], [150, 180, 210, 250]]),
    (2000, SUPPORTER, 1, 1, "ENERGY_BALL,0", "마법개미", "Mage Ant",
     "{0}% 확률로 {1}% 에너지 구를 쏘아 4초간 둔화({2})시킵니다.",
     "{0}% chance to fire a {1}% energy ball that slows for 4 s ({2}).",
     [[20, 22, 25, 30], [130, 150, 170, 200], [20, 25, 30, 40]]),
    (2001, SUPPORTER, 0, 1, "ARROW_HOWITZER,1", "쌍궁개미", "Twin-bow Ant",
     "{0}% 확률로 직선 화살에 공격력 {1}%의 마법 피해를 더합니다.",
     "{0}% chance to fire a straight arrow carrying {1}% extra magic damage.",
     [[20, 22, 25, 30], [60, 70, 80, 100]]),
    (2002, SUPPORTER, 1, 1, "BALL_DIRECT,2", "간호개미", "Nurse Ant",
     "가끔 가장 다친 아군의 체력을 {0}% 회복합니다.", "Now and then heals the most wounded ally by {0}%.",
     [[10, 12, 15, 20]]),
    (2003, SUPPORTER, 0, 1, "ARROW_DIRECT,3", "석궁개미", "Crossbow Ant",
     "화살마다 방어를 무시하는 공격력 {0}%의 물리 피해를 더합니다.",
     "Each bolt adds {0}% of attack as physical damage that ignores defence.",
     [[20, 25, 30, 40]]),
    (2100, SUPPORTER, 0, 1, "BOOMERANG,10", "부메랑개미", "Boomerang Ant",
     "돌아오는 부메랑이 {0}% 피해를 한 번 더 줍니다.", "The returning boomerang hits again for {0}%.",
     [[60, 70, 80, 100]]),
    (2101, SUPPORTER, 0, 1, "ARROW_DIRECT,11", "관통개미", "Piercer Ant",
     "{0}% 확률로 일직선의 모든 적을 꿰뚫는 {1}% 화살을 쏩니다.",
     "{0}% chance to fire a {1}% arrow that pierces every enemy in its line.",
     [[15, 17, 20, 25], [120, 140, 160, 200]]),
    (2102, SUPPORTER, 1, 1, "ARROW_DIRECT,12", "번개개미", "Storm Ant",
     "{0}% 확률로 {1}% 번개 화살을 쏘아 4초간 감전({2})시킵니다.",
     "{0}% chance to fire a {1}% lightning arrow that shocks for 4 s ({2}).",
     [[15, 17, 20, 25], [130, 150, 170, 200], [10, 15, 20, 30]]),
    (2103, SUPPORTER, 1, 1, "ENERGY_BALL,13", "빙결개미", "Frost Ant",
     "{0}% 확률로 빙산을 떨어뜨려 {1}% 마법 피해와 4초간 탈진({2})을 줍니다.",
     "{0}% chance to drop an iceberg: {1}% magic damage and Exhaustion for 4 s ({2}).",
     [[15, 17, 20, 25], [140, 160, 180, 220], [20, 25, 30, 40]]),
    (2104, SUPPORTER, 0, 0, None, "허수아비개미", "Decoy Ant",
     "특별한 능력 없이 적의 공격을 끌어모읍니다.", "A sturdy decoy with no special ability.",
     [[0, 0, 0, 0]]),
    (2200, SUPPORTER, 1, 0, None, "레이저개미", "Laser Ant",
     "다섯 번째 공격마다 {0}% 레이저를 쏘고 3초간 실명시킵니다.",
     "Every fifth attack fires a {0}% laser and blinds for 3 s.",
     [[150, 170, 200, 240]]),
    (2201, SUPPORTER, 0, 1, "ARROW_HOWITZER,20", "화염궁개미", "Flame Archer Ant",
     "다섯 번째 공격마다 {0}% 불화살을 쏘아 4초간 화상을 입힙니다.",
     "Every fifth attack fires a {0}% fire arrow that burns for 4 s.",
     [[120, 120, 120, 120]]),
    (2202, SUPPORTER, 0, 1, "BALL_HOWITZER,21", "북치기개미", "Drummer Ant",
     "공격할 때마다 아군 하나에게 5초간 공격 속도와 분노({0})를 줍니다.",
     "Every shot gives one ally attack speed and Rage ({0}) for 5 s.",
     [[10, 12, 15, 20]]),
    (2300, SUPPORTER, 0, 0, None, "거인개미", "Titan Ant",
     "{0}% 확률로 주변에 {1}% 피해를 주고 {2}초간 기절시킵니다.",
     "{0}% chance to slam around it for {1}% and stun for {2} s.",
     [[15, 17, 20, 25], [160, 190, 220, 260], [1, 1.5, 2, 2.5]]),
    (2301, SUPPORTER, 1, 1, "ENERGY_BALL,30", "독안개개미", "Plague Ant",
     "{0}% 확률로 {1}% 에너지 구를 쏘고 4초간 오염({2}) 구름을 남깁니다.",
     "{0}% chance to fire a {1}% energy ball that leaves a pollution cloud ({2}) for 4 s.",
     [[15, 17, 20, 25], [140, 160, 180, 220], [15, 20, 25, 35]]),
]

ANT_CODES = [a[0] for a in ANTS]


def ant_grade(code):
    return (code % 1000) // 100


# Per-grade base stats: hp, atk, def (physical, magical), cost, population, lobby gold and RBJ price.
GRADE_BASE = {
    0: dict(hp=300, atk=30, pdef=10, mdef=5, cost=50, pop=1, gold=1000, rbj=100),
    1: dict(hp=450, atk=45, pdef=15, mdef=10, cost=80, pop=2, gold=5000, rbj=300),
    2: dict(hp=650, atk=65, pdef=22, mdef=15, cost=120, pop=2, gold=20000, rbj=800),
    3: dict(hp=900, atk=90, pdef=30, mdef=22, cost=170, pop=3, gold=60000, rbj=2000),
}
CLASS_SHAPE = {  # hp, atk, def multipliers; attack speed, move speed, melee range
    ATTACKER: (1.0, 1.2, 0.9, 1.1, 1.3, 0.8),
    DEFENDER: (1.6, 0.7, 1.6, 0.8, 1.0, 0.7),
    SUPPORTER: (0.8, 1.0, 0.7, 0.9, 1.1, 0.8),
}
# Card level effects per level 1..10 as (target, effect); targets 0..2 are the ant's class, 3 all, 4 itself.
LEVEL_EFFECTS = [(4, 0), (4, 2), ("class", 0), (4, 9), (3, 2), (4, 11), ("class", 2), (4, 0), (3, 0), (4, 17)]
LEVEL_EFFECT_AB = {0: 5, 2: 5, 9: 5, 11: 3, 17: 5}  # base amount per effect; public effects are smaller

SYN_CLASS = {ATTACKER: 0, DEFENDER: 1, SUPPORTER: 2}
SYN_GRADE = {0: 4, 1: 5, 2: 13, 3: 11}
SYN_IMAGE = {6: [0, 1000, 2000], 7: [100, 101, 102], 8: [1000, 1001], 9: [2002, 2100], 10: [200, 1200, 2200]}


def ant_synergies(code, cls, grade):
    codes = [SYN_CLASS[cls], SYN_GRADE[grade]]
    if grade == 0:
        codes.append(3)
    codes += [s for s, units in SYN_IMAGE.items() if code in units]
    codes.append(12)
    return codes


def build_ants():
    rows = []
    for grade in range(4):
        for (code, cls, atype, dist, proj, kor, eng, exp_kor, exp_eng, abilities) in ANTS:
            if ant_grade(code) != grade:
                continue
            g = GRADE_BASE[grade]
            mh, ma, md, spd, mv, rng = CLASS_SHAPE[cls]
            ranged = dist == 1
            cost = g["cost"] + {ATTACKER: 0, DEFENDER: 10, SUPPORTER: -5}[cls]
            if code == 0:
                cost = 50
            if code == 2002:
                cost = 45
            targets, effects, amounts = [], [], []
            for level, (t, e) in enumerate(LEVEL_EFFECTS, start=1):
                t = CLASS_NUM[cls] if t == "class" else t
                amount = LEVEL_EFFECT_AB.get(e, 2) * (1 + grade * 0.5)
                if t in (0, 1, 2, 3):
                    amount = max(1, amount / 2.5)
                if level == 8:
                    amount *= 2
                targets.append(t)
                effects.append(e)
                amount = round(amount, 1)
                amounts.append(int(amount) if amount == int(amount) else amount)
            star_rj = [g["cost"] + 10, g["cost"] * 3, g["cost"] * 7, g["cost"] * 15]
            star_jp = [0, 2 + grade, 8 + 3 * grade, 20 + 5 * grade]
            rows.append(row(
                Code=code, Grade=grade, Class=cls, Attack_Type=atype, AttackDistance=dist if code != 2104 else 0,
                Projectile_Info=proj or "NONE,0", Population=g["pop"], Cost=cost,
                Hp=int(g["hp"] * mh * (0.8 if ranged else 1.0)), Atk=int(g["atk"] * ma),
                Def="%d,%d" % (int(g["pdef"] * md), int(g["mdef"] * md)),
                AtkSpd=round(spd * (0.9 if ranged else 1.0), 2), MoveSpd=round(mv, 2),
                AtkRange=round(4.0 + 0.3 * grade, 1) if ranged else rng, SensingRange=6.0 if ranged else 4.0,
                CriProb=5 + 3 * grade + (5 if cls == ATTACKER else 0), CriDmg=50 + 10 * grade,
                Evasion=3 + 2 * grade if cls != DEFENDER else 2,
                UI_Scale=1.0 + 0.1 * grade, Card_UI_Scale=0.8 + 0.05 * grade,
                Skill_Ability=joined([joined(a, ",") for a in abilities]),
                Level_Effect_Target=joined(targets), Level_Effect=joined(effects), Level_Effect_Ab=joined(amounts),
                RJ=joined(star_rj), JP=joined(star_jp), Gold=g["gold"], RBJ=g["rbj"],
                Synergy=joined(ant_synergies(code, cls, grade)),
                # A new player owns the cards of the free commander's base deck.
                Init_Possession=code in COMMANDERS[0]["card"],
                **loc("Name", kor, eng), **loc("Exp", exp_kor, exp_eng)))
    chart("Ant_Info", rows)


LEVEL_EFFECT_NAMES = [
    ("{0} 체력 +{1}%", "{0}: HP +{1}%"), ("{0} 체력 +{1}", "{0}: HP +{1}"),
    ("{0} 공격력 +{1}%", "{0}: attack +{1}%"), ("{0} 공격력 +{1}", "{0}: attack +{1}"),
    ("{0} 물리 방어 +{1}%", "{0}: physical defence +{1}%"), ("{0} 물리 방어 +{1}", "{0}: physical defence +{1}"),
    ("{0} 마법 방어 +{1}%", "{0}: magic defence +{1}%"), ("{0} 마법 방어 +{1}", "{0}: magic defence +{1}"),
    ("{0} 모든 방어 +{1}%", "{0}: all defence +{1}%"), ("{0} 모든 방어 +{1}", "{0}: all defence +{1}"),
    ("{0} 치명타 피해 +{1}%", "{0}: critical damage +{1}%"), ("{0} 치명타 확률 +{1}%", "{0}: critical chance +{1}%"),
    ("{0} 공격 속도 +{1}%", "{0}: attack speed +{1}%"), ("{0} 이동 속도 +{1}%", "{0}: move speed +{1}%"),
    ("{0} 회피 +{1}%", "{0}: evasion +{1}%"), ("{0} 사거리 +{1}", "{0}: attack range +{1}"),
    ("{0} 회복량 +{1}%", "{0}: recovery +{1}%"), ("{0} 소환 비용 -{1}%", "{0}: summon cost -{1}%"),
    ("{0} 상점 가격 -{1}%", "{0}: store price -{1}%"),
]
LEVEL_TARGET_NAMES = [("방어형 개미", "Defender ants"), ("공격형 개미", "Attacker ants"),
                      ("지원형 개미", "Supporter ants"), ("모든 개미", "All ants"), ("이 개미", "This ant")]


def build_ant_tables():
    rows = []
    for i, (kor, eng) in enumerate(LEVEL_EFFECT_NAMES):
        extra = loc("Target_Name", *LEVEL_TARGET_NAMES[i]) if i < len(LEVEL_TARGET_NAMES) else {}
        rows.append(row(Code=i, **loc("Name", kor, eng), **extra))
    chart("Ant_LevelEffect", rows)

    need = {0: [2, 4, 6, 10, 15, 20, 30, 40, 55, 70], 1: [1, 2, 4, 6, 9, 12, 16, 22, 30, 40],
            2: [1, 1, 2, 3, 5, 7, 9, 12, 16, 20], 3: [1, 1, 1, 2, 3, 4, 5, 7, 9, 12]}
    gold = [100, 300, 800, 2000]
    ret = [50, 150, 400, 1000]
    rows = []
    for level in range(10):
        extra = {"Consume_Gold": gold[level], "MaxLevel_ReturnGold": ret[level]} if level < 4 else {}
        rows.append(row(Level=level, **{"NeedExp_%d" % g: need[g][level] for g in range(4)}, **extra))
    chart("Card_Reinforce", rows)

    chart("CardStar_Coefficient", [row(Star=s, Coefficient=c) for s, c in enumerate([1.0, 1.5, 1.5, 1.6])])


def build_constants():
    # Digest: the content digest of the package that
    # tools/packer/pack.py builds from data/assets (the same digest whichever SQLite writes the file).
    # Size: the package file's size in MB (of 1024 x 1024 bytes, as the download's progress counts them),
    # which the download prompt shows.
    assets = pack.collect(ASSETS)
    chart("AssetBundle", [row(FileName="hillguard.assets", URL_First="file://hillguard.assets",
                              URL_Second="file://hillguard.assets", Version=1,
                              Size="%.2f" % (pack.file_size(assets) / (1024 * 1024)),
                              Digest=pack.content_digest(assets))])
    need = [0] + [int(80 * 1.18 ** i) for i in range(30)]
    rows = []
    for level in range(31):
        rows.append(row(Level=level, Need_Exp=need[level] if level else 60, Max_Stamina=30 + 2 * level,
                        Reward=50 * (level // 5 + 1) if level % 5 == 0 and level else 0,
                        Reward_Boost=120 * (level // 5 + 1) if level % 5 == 0 and level else 0))
    chart("Account_Level", rows)
    rows = []
    for level in range(31):
        rows.append(row(Level=level, Need_Exp=int(100 * 1.15 ** level),
                        Reward=80 * (level // 5 + 1) if level % 5 == 0 and level else 0,
                        Reward_Boost=200 * (level // 5 + 1) if level % 5 == 0 and level else 0))
    chart("Commander_Level", rows)


# ---------------------------------------------------------------------------------------------
# Scrolls: codes 0-17, 100-115, 200-219, 300-324, rows grouped by grade. Each effect key has its
# texts; its values per grade come with the code below.

SCROLL_TEXT = {
    "pop": ("번식의 주문서", "Scroll of Brood", "인구 수용량이 {0} 늘어납니다.", "Raises the population cap by {0}."),
    "cards": ("소집의 주문서", "Scroll of Muster", "무작위 개미 카드 {0}장을 덱에 넣습니다.",
              "Adds {0} random ant card(s) to the deck."),
    "heal": ("치유의 주문서", "Scroll of Mending", "전장의 모든 개미를 {0}% 치유합니다.",
             "Heals every ant on the field by {0}%."),
    "castle_heal": ("수리의 주문서", "Scroll of Repair", "성과 방벽을 {0}% 수리합니다.",
                    "Repairs the castle and the barriers by {0}%."),
    "castle_guard": ("불멸의 주문서", "Scroll of Aegis", "성과 방벽을 {0}% 수리하고 {1}초간 무적으로 만듭니다.",
                     "Repairs the castle and the barriers by {0}% and makes them invincible for {1} s."),
    "scroll_wave": ("예언의 주문서", "Scroll of Omens", "웨이브가 끝나면 무작위 주문서 {0}장을 얻습니다.",
                    "When its waves have passed, grants {0} random scroll(s)."),
    "jp": ("결정의 주문서", "Scroll of Crystals", "젤리 조각을 {0}~{1}개 얻습니다.", "Grants {0} to {1} jelly pieces."),
    "cards_wave": ("증원의 주문서", "Scroll of Reinforcements", "웨이브가 끝나면 무작위 개미 카드 {0}장을 덱에 넣습니다.",
                   "When its waves have passed, adds {0} random ant card(s) to the deck."),
    "rj": ("풍요의 주문서", "Scroll of Plenty", "붉은 젤리를 {0}~{1}개 얻습니다.", "Grants {0} to {1} red jelly."),
    "def": ("철벽의 주문서", "Scroll of Walls", "성과 방벽의 물리·마법 방어가 {0} 오릅니다.",
            "Castle and barriers gain {0} physical and magic defence."),
    "hp": ("성채의 주문서", "Scroll of Ramparts", "성과 방벽의 최대 체력이 {0}% 오릅니다.",
           "Castle and barrier maximum HP +{0}%."),
    "range": ("망루의 주문서", "Scroll of Watchtowers", "성의 사거리가 {0} 늘어납니다.", "Castle attack range +{0}."),
    "income": ("수확의 주문서", "Scroll of Harvest", "주기적인 붉은 젤리 수입이 {0} 늘어납니다.",
               "Periodic red jelly income +{0}."),
    "scroll_grade": ("지식의 주문서", "Scroll of Lore", "같은 등급의 무작위 주문서 {0}장을 얻습니다.",
                     "Grants {0} random scroll(s) of this grade."),
    "atk_wave": ("분노의 주문서", "Scroll of Fury", "다음 웨이브 동안 성의 공격력이 {0}% 오릅니다.",
                 "The castle's attack rises by {0}% for the coming waves."),
    "range_wave": ("매의 눈 주문서", "Scroll of Hawkeye", "다음 웨이브 동안 성의 사거리가 {0}% 늘어납니다.",
                   "The castle's range grows by {0}% for the coming waves."),
    "speed_wave": ("연사의 주문서", "Scroll of Volleys", "다음 웨이브 동안 성의 공격 속도가 {0}% 오릅니다.",
                   "The castle attacks {0}% faster for the coming waves."),
    "remove": ("정리의 주문서", "Scroll of Culling", "덱에서 카드를 최대 {0}장 골라 제거합니다.",
               "Pick up to {0} cards to remove from the deck."),
    "castle_atk": ("포격의 주문서", "Scroll of Cannons", "성의 공격력이 {0} 오릅니다.", "Castle attack +{0}."),
    "two_way": ("양면 포격 주문서", "Scroll of Twin Volleys", "다음 웨이브 동안 성이 양쪽을 동시에 공격합니다.",
                "For the next wave the castle fires at both sides at once."),
    "splash_all": ("폭풍 포격 주문서", "Scroll of Barrage", "다음 웨이브 동안 성의 공격이 모든 적을 맞힙니다.",
                   "For the next wave every castle shot hits all enemies in reach."),
    "copy_deck": ("복제의 주문서", "Scroll of Echoes", "덱의 무작위 카드 {0}장을 복제합니다.",
                  "Copies {0} random card(s) of the deck."),
    "copy_hand": ("거울의 주문서", "Scroll of Mirrors", "손패의 무작위 카드 {0}장을 덱에 복제합니다.",
                  "Copies {0} random card(s) of the hand into the deck."),
    "tomb_summon": ("부활의 주문서", "Scroll of Rebirth", "무덤의 카드 {0}장을 무작위 방향으로 소환합니다.",
                    "Summons {0} card(s) from the tomb on random sides."),
    "copy_tomb": ("추억의 주문서", "Scroll of Memory", "무덤의 무작위 카드 {0}장을 덱에 복제합니다.",
                  "Copies {0} random card(s) of the tomb into the deck."),
    "cut_deck": ("절약의 주문서", "Scroll of Thrift", "덱의 무작위 개미 {0}종의 소환 비용을 {1}% 낮춥니다.",
                 "Cuts the summon cost of {0} random deck ant(s) by {1}%."),
    "cut_hand": ("흥정의 주문서", "Scroll of Bargains", "손패의 무작위 개미 {0}종의 소환 비용을 {1}% 낮춥니다.",
                 "Cuts the summon cost of {0} random hand ant(s) by {1}%."),
    "pick_copy_deck": ("선택 복제 주문서", "Scroll of Choice", "덱에서 카드를 최대 {0}장 골라 복제합니다.",
                       "Pick up to {0} deck cards to copy."),
    "pick_copy_hand": ("선택 거울 주문서", "Scroll of Reflection", "손패에서 카드를 최대 {0}장 골라 복제합니다.",
                       "Pick up to {0} hand cards to copy."),
    "pick_summon": ("선택 부활 주문서", "Scroll of Resurrection", "무덤에서 카드를 최대 {0}장 골라 복제하고 소환합니다.",
                    "Pick up to {0} tomb cards to copy and summon."),
    "pick_copy_tomb": ("선택 추억 주문서", "Scroll of Remembrance", "무덤에서 카드를 최대 {0}장 골라 복제합니다.",
                       "Pick up to {0} tomb cards to copy."),
    "pick_cut_deck": ("선택 절약 주문서", "Scroll of Economy", "덱에서 카드를 최대 {0}장 골라 비용을 {1}% 낮춥니다.",
                      "Pick up to {0} deck cards to cut their cost by {1}%."),
    "pick_cut_hand": ("선택 흥정 주문서", "Scroll of Haggling", "손패에서 카드를 최대 {0}장 골라 비용을 {1}% 낮춥니다.",
                      "Pick up to {0} hand cards to cut their cost by {1}%."),
    "sacrifice": ("희생의 주문서", "Scroll of Sacrifice", "성의 최대 체력을 {0}% 잃고 젤리 조각을 {1}~{2}개 얻습니다.",
                  "The castle loses {0}% maximum HP; grants {1} to {2} jelly pieces."),
    "folly": ("침묵의 주문서", "Scroll of Silence", "성이 더 이상 공격하지 않는 대신 3성 개미 카드 {0}장을 얻습니다.",
              "The castle stops firing for good; adds {0} three-star ant card(s) to the deck."),
    "purge": ("숙청의 주문서", "Scroll of Purging", "덱에서 원하는 만큼 카드를 골라 제거합니다.",
              "Pick any number of deck cards to remove."),
    "push_back": ("회귀의 주문서", "Scroll of Return", "지원형이 아닌 모든 적과 보스를 출발 지점으로 되돌립니다.",
                  "Sends every non-support enemy and every boss back to where it entered."),
    "castle_atk_quiet": ("결전의 주문서", "Scroll of Resolve", "성의 공격력이 {0} 오릅니다.", "Castle attack +{0}."),
}

# code -> (key, ability values or None, option, possible use, wave option, waves, duplicate, one-shot)
IMM, WAVE = 0, 1
READY_ONLY, BATTLE_ONLY, ANY = 0, 1, 2


def scroll_specs():
    s = {}
    common = [("pop", [[1], [2], [3], [4]]), ("cards", [[1], [1], [2], [2]]), ("heal", [[20], [30], [45], [60]]),
              ("castle_heal", [[15], [25], [40], None]), ("scroll_wave", [[1], [2], [2], [2]]),
              ("jp", [[3, 6], [5, 10], [8, 15], [12, 20]]), ("cards_wave", [[1], [2], [2], [3]]),
              ("rj", [[50, 100], [100, 200], [200, 350], [300, 500]]), ("def", [[5], [10], [18], [30]]),
              ("hp", [[10], [15], [25], [40]]), ("range", [[0.3], [0.5], [0.8], [1.2]]),
              ("income", [[1], [2], [3], [5]]), ("scroll_grade", [[2], [2], [2], [1]])]
    for index, (key, per_grade) in enumerate(common):
        for grade in range(4):
            values = per_grade[grade]
            if values is None:
                continue
            wave = key in ("scroll_wave", "cards_wave")
            possible = ANY  # the first-battle tutorial uses scroll 2 between waves
            s[grade * 100 + index] = (key, values, WAVE if wave else IMM, possible, "AFTER" if wave else None,
                                      2 if key == "scroll_wave" else 3 if wave else None, True if wave else None,
                                      False)
    s[303] = ("castle_guard", [50, 5], IMM, ANY, None, None, None, False)
    s[304] = ("scroll_wave", [2], WAVE, ANY, "AFTER", 2, True, False)
    s[13] = ("atk_wave", [30], WAVE, ANY, "ING", 2, False, False)
    s[14] = ("range_wave", [20], WAVE, ANY, "ING", 2, False, False)
    s[15] = ("speed_wave", [25], WAVE, ANY, "ING", 2, False, False)
    s[16] = ("remove", [2], IMM, ANY, None, None, None, False)
    s[17] = ("castle_atk", [5], IMM, ANY, None, None, None, False)
    s[113] = ("two_way", None, WAVE, READY_ONLY, "ING", 1, False, False)
    s[114] = ("splash_all", None, WAVE, READY_ONLY, "ING", 1, False, False)
    s[115] = ("castle_atk", [10], IMM, ANY, None, None, None, False)
    for code, key, values in [(213, "copy_deck", [2]), (214, "copy_hand", [1]), (215, "tomb_summon", [2]),
                              (216, "copy_tomb", [2]), (217, "cut_deck", [2, 10]), (218, "cut_hand", [2, 15]),
                              (313, "pick_copy_deck", [2]), (314, "pick_copy_hand", [2]), (315, "pick_summon", [2]),
                              (316, "pick_copy_tomb", [3]), (317, "pick_cut_deck", [3, 20]),
                              (318, "pick_cut_hand", [3, 25]), (321, "copy_tomb", [3]), (322, "purge", None)]:
        s[code] = (key, values, IMM, ANY, None, None, None, False)
    s[219] = ("castle_atk", [20], IMM, ANY, None, None, None, False)
    s[319] = ("sacrifice", [20, 30, 50], IMM, ANY, None, None, None, True)
    s[320] = ("folly", [3], IMM, ANY, None, None, None, True)
    s[323] = ("push_back", None, IMM, BATTLE_ONLY, None, None, None, True)
    s[324] = ("castle_atk_quiet", [40], IMM, ANY, None, None, None, False)
    return s


SCROLL_PRICE = {0: (10, 40, 0), 1: (25, 90, 2), 2: (50, 180, 5), 3: (100, 350, 10)}  # sell, RJ, JP


def build_scrolls():
    specs = scroll_specs()
    rows = []
    for code in sorted(specs, key=lambda c: (c // 100, c)):
        key, values, option, possible, wave_option, waves, dup, one_shot = specs[code]
        kor, eng, exp_kor, exp_eng = SCROLL_TEXT[key]
        sell, rj, jp = SCROLL_PRICE[code // 100]
        rows.append(row(Code=code, Grade=code // 100, Option=option, PossibleUse=possible,
                        WaveOption=wave_option or "ING", WaveNum=waves or 0, Duplicate=bool(dup), IsOneShot=one_shot,
                        Ability=joined(values) if values else "null", Sell_Price=sell, RJ=rj, JP=jp,
                        **loc("Name", kor, eng), **loc("Exp", exp_kor, exp_eng)))
    chart("Scroll_Info", rows)

# ---------------------------------------------------------------------------------------------
# Synergies. Every ant lists the synergies that count it in its "Synergy" cell (build_ants).

SYNERGIES = [
    # code, target, UI, activate, specific units, objective, abilities [(word, value)], condition, bonus text
    (0, "ATTACKER", "Text", "SPAWN", None, "15", [("ATK", 10)],
     ("공격형 개미를 15번 소환", "Summon attacker ants 15 times"), ("공격형 개미 공격력 +{0}%", "Attacker ants: attack +{0}%")),
    (1, "DEFENDER", "Text", "SPAWN", None, "15", [("HP", 10), ("ALL_DEF_CONST", 5)],
     ("방어형 개미를 15번 소환", "Summon defender ants 15 times"),
     ("방어형 개미 체력 +{0}%, 모든 방어 +{1}", "Defender ants: HP +{0}%, all defence +{1}")),
    (2, "SUPPORTER", "Text", "SPAWN", None, "15", [("ATKSPD", 10)],
     ("지원형 개미를 15번 소환", "Summon supporter ants 15 times"),
     ("지원형 개미 공격 속도 +{0}%", "Supporter ants: attack speed +{0}%")),
    (3, "ALL", "Text", "DEATH", None, "10", [("ATK", 5), ("HP", 5)],
     ("일반 등급 개미 10마리가 쓰러짐", "Lose 10 Common ants"),
     ("모든 개미 공격력 +{0}%, 체력 +{1}%", "All ants: attack +{0}%, HP +{1}%")),
    (4, "OTHER", "Text", "SPAWN", None, "SPECIFIC/GRADE_0/COUNT_1", [("POPULATION", 2)],
     ("일반 등급 개미를 종류별로 한 번씩 소환", "Summon every Common ant once"),
     ("인구 수용량 +{0}", "Population cap +{0}")),
    (5, "OTHER", "Text", "SPAWN", None, "SPECIFIC/GRADE_1/COUNT_1", [("INCOME", 5)],
     ("희귀 등급 개미를 종류별로 한 번씩 소환", "Summon every Rare ant once"),
     ("붉은 젤리 수입 +{0}", "Red jelly income +{0}")),
    (6, "ALL", "Image", "SPAWN", [0, 1000, 2000], "3/3/3", [("SUMMON_COST", 10)], None,
     ("모든 개미 소환 비용 -{0}%", "All ants: summon cost -{0}%")),
    (7, "ATTACKER", "Image", "SPAWN", [100, 101, 102], "2/2/2", [("CRIPROB", 10)], None,
     ("공격형 개미 치명타 확률 +{0}%", "Attacker ants: critical chance +{0}%")),
    (8, "DEFENDER", "Image", "DEATH", [1000, 1001], "3/3", [("HP", 15)], None,
     ("방어형 개미 체력 +{0}%", "Defender ants: HP +{0}%")),
    (9, "SUPPORTER", "Image", "SPAWN", [2002, 2100], "3/3", [("RECOVERY", 5)], None,
     ("지원형 개미 회복량 +{0}%", "Supporter ants: recovery +{0}%")),
    (10, "ALL", "Image", "SPAWN", [200, 1200, 2200], "1/1/1", [("PURCHASE_COST", 15)], None,
     ("상점 가격 -{0}%", "Store prices -{0}%")),
    (11, "OTHER", "Text", "SPAWN", None, "SPECIFIC/GRADE_3/COUNT_1", [("POPULATION", 3), ("INCOME", 5)],
     ("전설 등급 개미를 종류별로 한 번씩 소환", "Summon every Legend ant once"),
     ("인구 수용량 +{0}, 붉은 젤리 수입 +{1}", "Population cap +{0}, red jelly income +{1}")),
    (12, "ALL", "Text", "SPAWN", None, "40", [("MOVESPD", 10), ("EVASION", 5)],
     ("개미를 40번 소환", "Summon ants 40 times"),
     ("모든 개미 이동 속도 +{0}%, 회피 +{1}%", "All ants: move speed +{0}%, evasion +{1}%")),
    (13, "ALL", "Text", "SPAWN", None, "SPECIFIC/GRADE_2/COUNT_1", [("ATKRANGE_CONST", 0.3)],
     ("영웅 등급 개미를 종류별로 한 번씩 소환", "Summon every Hero ant once"),
     ("모든 개미 사거리 +{0}", "All ants: attack range +{0}")),
]


def build_synergies():
    rows = []
    for code, target, ui, activate, units, objective, abilities, condition, bonus in SYNERGIES:
        if units:
            for unit in units:
                assert code in ant_synergies(unit, next(a[1] for a in ANTS if a[0] == unit), ant_grade(unit))
        rows.append(row(Code=code, Target=target, UI=ui, Activate_Type=activate,
                        Specific_Unit=joined(units) if units else None, Objective=objective,
                        Ability=joined(v for _, v in abilities), Ability_Type=joined(w for w, _ in abilities),
                        **(loc("Condition", *condition) if condition else {}), **loc("Ability", *bonus)))
    chart("Synergy_Info", rows)

# ---------------------------------------------------------------------------------------------
# Enemies and bosses: 10 enemy codes and 6 boss codes per main stage (code = index + 10 or 6 x stage).
# A wave list names an even code c and spawns c or c + 1, so the two codes of a pair are variants.

MAIN_STAGES = 5
SUB_STAGES = 15
STAGE_NAMES = [("햇살 초원", "Sunny Meadow"), ("깊은 숲", "Deep Forest"), ("안개 늪", "Misty Swamp"),
               ("불타는 사막", "Scorching Desert"), ("용암 동굴", "Lava Cavern")]
ENEMY_NAMES = [  # per stage: five pairs (base, variant)
    [("풍뎅이", "Beetle"), ("얼룩 풍뎅이", "Spotted Beetle"), ("메뚜기", "Grasshopper"), ("붉은 메뚜기", "Red Grasshopper"),
     ("잠자리", "Dragonfly"), ("푸른 잠자리", "Blue Dragonfly"), ("쇠똥구리", "Dung Beetle"), ("큰 쇠똥구리", "Great Dung Beetle"),
     ("나방", "Moth"), ("밤나방", "Night Moth")],
    [("사슴벌레", "Stag Beetle"), ("검은 사슴벌레", "Black Stag Beetle"), ("말벌", "Hornet"), ("장수말벌", "Giant Hornet"),
     ("거미", "Spider"), ("독거미", "Venom Spider"), ("공벌레", "Pill Bug"), ("철갑 공벌레", "Iron Pill Bug"),
     ("반딧불이", "Firefly"), ("금빛 반딧불이", "Golden Firefly")],
    [("소금쟁이", "Water Strider"), ("큰 소금쟁이", "Great Strider"), ("모기", "Mosquito"), ("얼룩 모기", "Tiger Mosquito"),
     ("물방개", "Diving Beetle"), ("늪 물방개", "Bog Beetle"), ("달팽이", "Snail"), ("가시 달팽이", "Spiked Snail"),
     ("개구리", "Frog"), ("독개구리", "Poison Frog")],
    [("전갈", "Scorpion"), ("붉은 전갈", "Red Scorpion"), ("사막 메뚜기", "Locust"), ("황금 메뚜기", "Golden Locust"),
     ("개미귀신", "Antlion"), ("모래 개미귀신", "Sand Antlion"), ("사막 딱정벌레", "Desert Beetle"),
     ("갑옷 딱정벌레", "Armoured Beetle"), ("도마뱀", "Lizard"), ("불도마뱀", "Fire Lizard")],
    [("용암 벌레", "Lava Worm"), ("불꽃 벌레", "Flame Worm"), ("화염 말벌", "Fire Hornet"), ("지옥 말벌", "Hell Hornet"),
     ("재 거미", "Ash Spider"), ("불씨 거미", "Ember Spider"), ("흑요석 딱정벌레", "Obsidian Beetle"),
     ("마그마 딱정벌레", "Magma Beetle"), ("불나방", "Fire Moth"), ("유황 나방", "Sulphur Moth")],
]
BOSS_NAMES = [
    ("거대 사마귀", "Giant Mantis"), ("황금 사마귀", "Golden Mantis"), ("여왕 벌", "Queen Bee"), ("분노한 여왕 벌", "Raging Queen Bee"),
    ("장수풍뎅이", "Rhinoceros Beetle"), ("폭군 장수풍뎅이", "Tyrant Rhino Beetle"),
    ("숲의 파수꾼", "Forest Warden"), ("고목 파수꾼", "Elder Warden"), ("거대 지네", "Giant Centipede"), ("독 지네", "Venom Centipede"),
    ("거미 여왕", "Spider Queen"), ("밤의 거미 여왕", "Night Spider Queen"),
    ("늪 거북", "Swamp Turtle"), ("이끼 거북", "Moss Turtle"), ("거머리 왕", "Leech King"), ("피의 거머리 왕", "Blood Leech King"),
    ("늪 마녀", "Bog Witch"), ("안개 마녀", "Mist Witch"),
    ("모래 군주", "Sand Lord"), ("사막 군주", "Desert Lord"), ("사막 궁수", "Dune Archer"), ("태양 궁수", "Sun Archer"),
    ("그림자 전갈", "Shadow Scorpion"), ("밤 전갈", "Night Scorpion"),
    ("용암 골렘", "Lava Golem"), ("흑요석 골렘", "Obsidian Golem"), ("불의 정령", "Fire Spirit"), ("화염 정령", "Blaze Spirit"),
    ("독룡", "Venom Drake"), ("역병룡", "Plague Drake"),
]
# Per enemy pair (index // 2): class, attack type, distance, projectile, and base stats of the stage-0 pair.
ENEMY_KINDS = [
    ("DEFENDER", 0, 0, None, dict(hp=100, atk=10, pdef=2, mdef=0, spd=1.0, eva=0, move=1.0, rng=0.6, rj=5, jp=1)),
    ("ATTACKER", 0, 0, None, dict(hp=80, atk=15, pdef=0, mdef=0, spd=1.2, eva=5, move=1.2, rng=0.6, rj=6, jp=1)),
    ("SUPPORTER", 0, 1, "ARROW_DIRECT,500", dict(hp=60, atk=12, pdef=0, mdef=2, spd=0.8, eva=0, move=0.9, rng=3.5, rj=7, jp=1)),
    ("DEFENDER", 0, 0, None, dict(hp=220, atk=8, pdef=10, mdef=5, spd=0.7, eva=0, move=0.7, rng=0.7, rj=10, jp=2)),
    ("SUPPORTER", 1, 1, "BALL_HOWITZER,501", dict(hp=70, atk=18, pdef=2, mdef=10, spd=0.7, eva=0, move=0.9, rng=3.0, rj=9, jp=2)),
]
# Boss pairs of the family table: attack distance and projectile differ from the melee default.
BOSS_RANGED = {10: "BALL_HOWITZER,600", 11: "BALL_HOWITZER,601", 20: "ARROW_DIRECT,602", 21: "ARROW_DIRECT,603"}


def build_enemies():
    rows = []
    for stage in range(MAIN_STAGES):
        for index in range(10):
            cls, atype, dist, proj, _ = ENEMY_KINDS[index // 2]
            kor, eng = ENEMY_NAMES[stage][index]
            scale = 1.0 + 0.1 * (index // 2 == 3) + 0.05 * (index % 2)
            rows.append(row(Code=stage * 10 + index, Class=cls, Attack_Type=atype, AttackDistance=dist,
                            Projectile_Info=proj or "NONE,0", UI_Scale="%s,%s" % (cell(scale), cell(scale)),
                            **loc("Name", kor, eng)))
    chart("Enemy_Info", rows)
    rows = []
    for code in range(MAIN_STAGES * 6):
        kor, eng = BOSS_NAMES[code]
        proj = BOSS_RANGED.get(code)
        rows.append(row(Code=code, Class="BOSS", Attack_Type=1 if code in (10, 11, 16, 17, 28, 29) else 0,
                        AttackDistance=1 if proj else 0, Projectile_Info=proj or "NONE,0", UI_Scale="1.6,1.6",
                        **loc("Name", kor, eng)))
    chart("Boss_Info", rows)


def enemy_stats(stage, sub, wave, index):
    b = ENEMY_KINDS[index // 2][4]
    variant = index % 2
    hp = b["hp"] * (1 + 0.16 * sub + 0.04 * wave) * 2.3 ** stage * (1.1 if variant else 1.0)
    atk = b["atk"] * (1 + 0.1 * sub + 0.03 * wave) * 2.0 ** stage * (0.95 if variant else 1.0)
    pdef = b["pdef"] * (1 + 0.1 * sub) * 1.8 ** stage
    mdef = b["mdef"] * (1 + 0.1 * sub) * 1.8 ** stage
    rj = b["rj"] * (1 + 0.04 * sub) * (1 + 0.5 * stage)
    jp = b["jp"] + stage // 2
    return [int(hp), int(atk), int(pdef), int(mdef), b["spd"], b["eva"] + variant * 2, b["move"], b["rng"], 0, 0,
            int(rj), jp]


def boss_stats(stage, sub, wave, index):
    hp = 1800 * (1 + 0.15 * sub + 0.03 * wave) * 2.3 ** stage * (1 + 0.15 * (index // 2))
    atk = 45 * (1 + 0.1 * sub + 0.02 * wave) * 2.0 ** stage * (1 + 0.1 * (index // 2))
    defence = 12 * (1 + 0.1 * sub) * 1.8 ** stage
    code = stage * 6 + index
    rng = 3.5 if code in BOSS_RANGED else 0.9
    return [int(hp), int(atk), int(defence), int(defence * 0.8), 0.8, 5, 0.6, rng, 0, 0,
            int(60 * (1 + 0.05 * sub) * (1 + 0.5 * stage)), 10 + 5 * stage]


def tower_stats(stage, sub):
    k = (1 + 0.08 * sub) * 1.9 ** stage
    return [int(3000 * k), int(40 * k), int(10 * k), int(10 * k), 1.0, 0, 5.0, 5, 50]


def barrier_stats(stage, sub):
    k = (1 + 0.08 * sub) * 1.9 ** stage
    return [int(1500 * k), int(15 * k), int(15 * k), int(15 * k), 0.8, 0, 1.5, 0, 0]


def wave_count(stage, sub):
    if stage == 0 and sub == 0:
        return 3  # the first-battle tutorial plays two waves and ends on its last step
    return min(12, 4 + sub // 2 + stage)


def wave_lists(stage, sub, wave, waves):
    """(left enemies, right enemies, left bosses, right bosses) as lists of listed codes."""
    pairs = 1 if sub == 0 else 2 if sub < 2 else 3 if sub < 5 else 4 if sub < 10 else 5
    if stage > 0:
        pairs = min(5, pairs + 1)
    count = 2 + wave // 2 + sub // 3 + (1 if stage else 0)
    if stage == 0 and sub == 0:
        count = 2
    base = stage * 10

    def side(offset, n):
        return [base + 2 * ((offset + i) % pairs) for i in range(n)]

    left = side(0, count)
    right = side(1, count - 1) if wave > 0 or sub > 0 else []
    left_boss, right_boss = [], []
    last = wave == waves - 1
    if last and sub % 5 == 4:
        left_boss = [stage * 6 + 2 * (sub // 5)]
        if sub == SUB_STAGES - 1:
            right_boss = [stage * 6 + 2 * ((sub // 5 + 1) % 3)]
    elif last and sub >= 6 and sub % 2 == 1:
        right_boss = [stage * 6]
    return left, right, left_boss, right_boss


def times(codes, first, gap):
    return joined([first] + [gap] * (len(codes) - 1)) if codes else "null"


def stage_sub_row(stage, sub):
    waves = wave_count(stage, sub)
    start_money = 200 + 20 * sub + 50 * stage
    box_level = stage
    victory = ["GOLD,%d,%d" % (300 + 60 * sub + 600 * stage, 450 + 80 * sub + 900 * stage),
               "CARD,%d,%d" % (1, 2 + sub // 5)]
    if sub % 3 == 2:
        victory.append("BOX,%d" % box_level)
    defeat = ["GOLD,%d,%d" % (100 + 20 * sub + 200 * stage, 150 + 30 * sub + 300 * stage), "CARD,0,1"]
    card_prob = [[80, 17, 2.5, 0.5], [74, 21, 4, 1], [68, 24, 6.5, 1.5], [62, 27, 9, 2], [56, 29, 12, 3]][stage]
    box_prob = [[70, 22, 6, 1.5, 0.4, 0.1], [62, 26, 8.5, 2.5, 0.8, 0.2], [55, 28, 12, 3.5, 1.2, 0.3],
                [48, 30, 15, 4.8, 1.7, 0.5], [40, 32, 18, 7, 2.3, 0.7]][stage]
    acc_win = (20 + 4 * sub + 30 * stage, 30 + 5 * sub + 40 * stage)
    com_win = (30 + 5 * sub + 40 * stage, 45 + 6 * sub + 55 * stage)
    cols = dict(WaveNum=waves, Start_Money=start_money, Skip_Money=cell(1.0 + 0.25 * stage),
                Stamina=3 if stage == 0 and sub == 0 else 5 + stage,
                Account_Exp="%d,%d/%d,%d" % (acc_win[0] // 3, acc_win[1] // 3, acc_win[0], acc_win[1]),
                Commander_Exp="%d,%d/%d,%d" % (com_win[0] // 3, com_win[1] // 3, com_win[0], com_win[1]),
                Fail_Reward_Wave=max(1, waves // 2), Victory_Reward=joined(victory), Defeat_Reward=joined(defeat),
                Card_Grade_Probability=joined(card_prob), Box_Grade_Probability=joined(box_prob),
                Tower=joined(tower_stats(stage, sub)), Barrier=joined(barrier_stats(stage, sub)))
    if sub % 5 == 4:
        cols["Lobby_Reward"] = LOBBY_REWARDS[stage][sub // 5]
    return cols


LOBBY_REWARDS = [
    ["GOLD/5000", "BOX/0/2/0/1", "RBJ/300"],
    ["STONE/RANDOM/30", "TICKET/CARD/10/1", "BOX/2/3/1/1"],
    ["GOLD/20000", "ENERGYDRINK/1/3", "BOXKEY/3/2"],
    ["RBJ/500", "BOX/3/3/3/2", "TICKET/EQUIPMENT/10/1"],
    ["STONE/2/100", "BOX/0/4/4/1", "RBJ/1000"],
]


def build_stages():
    chart("Stage_Info", [row(Code=m, StageNum=SUB_STAGES, **loc("Name", *STAGE_NAMES[m])) for m in range(MAIN_STAGES)])
    for stage in range(MAIN_STAGES):
        rows = []
        for sub in range(SUB_STAGES):
            waves = wave_count(stage, sub)
            for wave in range(waves):
                left, right, lboss, rboss = wave_lists(stage, sub, wave, waves)
                cols = dict(Left_Monster=joined(left) if left else "null", Right_Monster=joined(right) if right else "null",
                            Left_Spawn_Time=times(left, 2, 1.5), Right_Spawn_Time=times(right, 3, 1.5),
                            Left_Boss=joined(lboss) if lboss else "null", Right_Boss=joined(rboss) if rboss else "null",
                            Left_Boss_Spawn_Time=times(lboss, 8, 0), Right_Boss_Spawn_Time=times(rboss, 10, 0),
                            Clear_Reward="%d/%d" % (30 + 5 * wave + 10 * stage, 1 + wave // 3 + stage))
                # Stats step up every third wave; the rows between leave the cells empty and keep the last.
                sets_stats = wave % 3 == 0
                for k in range(10):
                    cols["Enemy_%d_Info" % k] = joined(enemy_stats(stage, sub, wave, k)) if sets_stats else ""
                for k in range(6):
                    cols["Boss_%d_Info" % k] = joined(boss_stats(stage, sub, wave, k)) if sets_stats else ""
                rows.append(cols)
        for sub in range(SUB_STAGES):
            rows[sub].update(stage_sub_row(stage, sub))
        chart("Stage_%d_Info" % stage, [row(**r) for r in rows])

# ---------------------------------------------------------------------------------------------
# Castles and commanders.

CASTLES = [("개미 요새", "Ant Fortress", "나무 방벽", "Wooden Barrier"),
           ("돌 성채", "Stone Citadel", "돌 방벽", "Stone Barrier"),
           ("강철 성채", "Steel Citadel", "강철 방벽", "Steel Barrier"),
           ("수정 궁전", "Crystal Palace", "수정 방벽", "Crystal Barrier")]


def build_castles():
    # A new player owns the castles marked Init_Possession: the starting castle alone.
    chart("Castle_Info", [row(Code=i, Init_Possession=(i == 0), **loc("Castle_Name", ck, ce), **loc("Barrier_Name", bk, be))
                          for i, (ck, ce, bk, be) in enumerate(CASTLES)])


COMMANDERS = [
    dict(name=("여왕 개미 아리", "Queen Ari"), price=0, card=[0, 1, 100, 1001, 2000, 2002],  # the tutorial composes ant 100
         skills=[("PASSIVE", "0/0", "0", ("풍요의 축복", "Blessing of Plenty"),
                  ("전투 시작 시 시작 붉은 젤리의 절반을 더 얻습니다.", "At the start of battle gains half the starting red jelly again.")),
                 ("ACTIVE", "30/0", "60", ("재정비", "Regroup"),
                  ("다시 뽑기 비용 없이 손패를 다시 뽑습니다.", "Redraws the hand without the reroll price."))],
         unique=[("전투 시작 시 젤리 조각 30개", "30 jelly pieces at the start of battle", 30),
                 ("적 처치 보상 +{0}%", "Kill rewards +{0}%", 25),
                 ("재정비 2회 사용", "Regroup can be used twice", 2),
                 ("재정비 재사용 시간 -{0}%", "Regroup reload time -{0}%", 50),
                 ("웨이브 보상 붉은 젤리 +{0}%", "Wave reward red jelly +{0}%", 25),
                 ("웨이브마다 젤리 조각 {0}개", "{0} jelly pieces every wave", 3)]),
    dict(name=("장군 개미 바위", "General Rocky"), price=3000, card=[2, 3, 1002, 1003, 2001, 2003],
         skills=[("PASSIVE", "0/0", "0", ("견고한 성벽", "Sturdy Walls"),
                  ("매초 성과 방벽을 최대 체력의 0.25%만큼 수리합니다.", "Repairs the castle and barriers by 0.25% of maximum HP every second.")),
                 ("ACTIVE", "50/5", "90", ("가시 방패", "Thorn Shield"),
                  ("10초간 성과 방벽이 받은 피해의 10%를 되돌려줍니다.", "For 10 s the castle and barriers return 10% of the damage they take."))],
         unique=[("성 체력 +{0}%", "Castle HP +{0}%", 50),
                 ("가시 방패 반사 +{0}%", "Thorn Shield reflection +{0}%", 10),
                 ("가시 방패 2회 사용", "Thorn Shield can be used twice", 2),
                 ("가시 방패 지속 시간 {0}초", "Thorn Shield lasts {0} s", 20),
                 ("위급할 때 수리량 2배", "Double repairs at low HP", 2),
                 ("성 방어 +{0}", "Castle defence +{0}", 50)]),
    dict(name=("현자 개미 루나", "Sage Luna"), price=5000, card=[4, 5, 1000, 1002, 2000, 2001],
         skills=[("PASSIVE", "0/0", "0", ("지혜의 보상", "Reward of Wisdom"),
                  ("주문서를 쓸 때마다 붉은 젤리 10~20개를 얻습니다.", "Gains 10 to 20 red jelly with every scroll used.")),
                 ("ACTIVE", "40/0", "75", ("주문 필사", "Scribe"),
                  ("무작위 일반 등급 주문서 한 장을 얻습니다.", "Gains one random Common scroll."))],
         unique=[("지혜의 보상 +{0}", "Reward of Wisdom +{0}", 5),
                 ("지혜의 보상 +{0} 더", "Reward of Wisdom +{0} more", 5),
                 ("주문 필사로 희귀 주문서도 얻음", "Scribe may give a Rare scroll", 1),
                 ("주문 필사 비용 -{0}%", "Scribe cost -{0}%", 50),
                 ("주문 필사 재사용 시간 -{0}%", "Scribe reload time -{0}%", 50),
                 ("주문서마다 젤리 조각 {0}개", "{0} jelly piece with every scroll", 1)]),
]
CHAR_STATS_AS = ["ATK", "ATKSPD", "CRIDMG", "CRIPROB"]
CHAR_STATS_DEF = ["HP", "HP_DEF", "DEF", "EVA"]
CHAR_TEXT = {
    "ATK": ("공격력 +{0}%", "attack +{0}%"), "ATKSPD": ("공격 속도 +{0}%", "attack speed +{0}%"),
    "CRIDMG": ("치명타 피해 +{0}%", "critical damage +{0}%"), "CRIPROB": ("치명타 확률 +{0}%", "critical chance +{0}%"),
    "HP": ("체력 +{0}%", "HP +{0}%"), "HP_DEF": ("체력과 방어 +{0}%", "HP and defence +{0}%"),
    "DEF": ("방어 +{0}%", "defence +{0}%"), "EVA": ("회피 +{0}%", "evasion +{0}%"),
}
TARGET_TEXT = {"ATTACKER": ("공격형 개미", "Attacker ants"), "SUPPORTER": ("지원형 개미", "Supporter ants"),
               "DEFENDER": ("방어형 개미", "Defender ants")}


def build_commanders():
    for code, c in enumerate(COMMANDERS):
        first = dict(Code=code, Price=c["price"], Card=joined([a for a in c["card"] for _ in (0, 1)], ","),
                     **loc("Name", *c["name"]))
        for i, (kind, cost, reload, name, exp) in enumerate(c["skills"]):
            first["Skill_%d_Type" % i] = kind
            first["Skill_%d_Cost" % i] = cost
            first["Skill_%d_ReloadTime" % i] = reload
            first.update(loc("Skill_%d_Name" % i, *name))
            first.update(loc("Skill_%d_Exp" % i, *exp))
        rows = [row(**first)]
        for level in range(1, 31):
            cols = {"Level": level}
            if level % 5 == 0:
                kor, eng, value = c["unique"][level // 5 - 1]
                cols.update({"Char_0_Target": "null", "Char_2_Target": "null", "Char_1_Target": "ATTACKER",
                             "Char_1_Stat": "ATK", "Char_1_Ab": value})
                cols.update(loc("Char_1_Exp", kor, eng))
            else:
                step = (level - 1) % 4
                amount = 2 + level // 5
                for k, (target, stat) in enumerate([("ATTACKER", CHAR_STATS_AS[step]), ("SUPPORTER", CHAR_STATS_AS[step]),
                                                    ("DEFENDER", CHAR_STATS_DEF[step])]):
                    tk, te = TARGET_TEXT[target]
                    sk, se = CHAR_TEXT[stat]
                    cols.update({"Char_%d_Target" % k: target, "Char_%d_Stat" % k: stat, "Char_%d_Ab" % k: amount})
                    cols.update(loc("Char_%d_Exp" % k, tk + " " + sk, tk + ": " + se))
            rows.append(row(**cols))
        chart("Commander_%d" % code, rows)


# ---------------------------------------------------------------------------------------------
# Relics: 65 codes with an in-battle effect; grade = code // 100.

RELICS = {
    0: ("방어 주문 조각", "Ward Fragment", "거대한 적이나 보스를 처치하면 {0}% 확률로 방어 주문서를 얻습니다.",
        "{0}% chance to gain a defence scroll when a giant or boss falls.", (8, 15)),
    1: ("신병 모집 문서", "Recruit Papers", "거대한 적이나 보스를 처치하면 {0}% 확률로 개미 카드를 얻습니다.",
        "{0}% chance to gain an ant card when a giant or boss falls.", (8, 15)),
    2: ("흥정꾼의 동전", "Haggler's Coin", "거대한 적이나 보스를 처치하면 {0}% 확률로 흥정의 주문서를 얻습니다.",
        "{0}% chance to gain a Scroll of Bargains when a giant or boss falls.", (5, 10)),
    3: ("절약가의 지갑", "Thrifty Purse", "거대한 적이나 보스를 처치하면 {0}% 확률로 절약의 주문서를 얻습니다.",
        "{0}% chance to gain a Scroll of Thrift when a giant or boss falls.", (5, 10)),
    4: ("할인 쿠폰", "Discount Coupon", "상점에서 구매하면 절반의 확률로 다른 상품 가격이 {0}% 내려갑니다.",
        "After a store purchase, half the time another product gets {0}% cheaper.", (10, 20)),
    5: ("치유의 이슬", "Healing Dew", "성이 다치지 않고 웨이브를 마치면 {0}% 확률로 개미를 30% 치유합니다.",
        "{0}% chance to heal ants by 30% after a wave with the castle unhurt.", (20, 35)),
    6: ("군자금 상자", "War Chest", "전투 시작 시 붉은 젤리 {0}개와 젤리 조각 {1}개를 얻습니다.",
        "Gain {0} red jelly and {1} jelly pieces when the battle begins.", (30, 60), (2, 5)),
    7: ("번영의 깃발", "Banner of Plenty", "인구가 늘 때 {0}% 확률로 인구와 수입이 1 더 늘어납니다.",
        "{0}% chance for one more population and income when the population grows.", (20, 40)),
    8: ("추모의 꽃", "Memorial Flower", "개미가 쓰러지면 {0}% 확률로 붉은 젤리 10~50개를 얻습니다.",
        "{0}% chance to gain 10 to 50 red jelly when an ant falls.", (15, 30)),
    9: ("상인의 저울", "Merchant's Scale", "카드를 팔면 판매 가격의 {0}%를 더 얻습니다.",
        "Selling cards earns {0}% of the price again.", (10, 25)),
    10: ("보급 상자", "Supply Crate", "성이 다치지 않고 웨이브를 마치면 {0}% 확률로 방어 주문서 세 장을 얻습니다.",
         "{0}% chance to gain three defence scrolls after a wave with the castle unhurt.", (5, 10)),
    11: ("서기의 펜", "Scribe's Pen", "주문서를 팔면 판매 가격의 {0}%를 더 얻습니다.",
         "Selling scrolls earns {0}% of the price again.", (10, 25)),
    12: ("마법 잉크", "Magic Ink", "주문서를 쓰면 {0}% 확률로 붉은 젤리 20~100개를 얻습니다.",
         "{0}% chance to gain 20 to 100 red jelly when a scroll is used.", (10, 20)),
    13: ("치유의 두루마리", "Healing Scroll Case", "주문서를 쓰면 {0}% 확률로 개미를 10% 치유합니다.",
         "{0}% chance to heal ants by 10% when a scroll is used.", (15, 30)),
    14: ("절제의 반지", "Ring of Restraint", "구매 없이 웨이브를 마치면 {0}% 확률로 무료 새로고침을 얻습니다.",
         "{0}% chance of a free store refresh after a wave without purchases.", (20, 40)),
    15: ("행운의 네잎", "Four-leaf Clover", "웨이브를 마칠 때마다 {0}% 확률로 무료 새로고침을 얻습니다.",
         "{0}% chance of a free store refresh at every wave end.", (10, 20)),
    16: ("저금통", "Piggy Bank", "카드를 쓰지 않고 웨이브를 마치면 절반의 확률로 붉은 젤리 {0}개를 얻습니다.",
         "After a wave without cards, half the time gain {0} red jelly.", (30, 60)),
    17: ("수리공의 망치", "Mender's Hammer", "웨이브를 마칠 때마다 {0}% 확률로 성과 방벽을 수리합니다.",
         "{0}% chance to repair the castle and barriers at every wave end.", (15, 30)),
    18: ("풍요의 뿔", "Horn of Plenty", "웨이브 보상을 받을 때 {0}% 확률로 절반을 더 받습니다.",
         "{0}% chance to receive half the wave reward again.", (15, 30)),
}
RELIC_GENERIC = {  # codes without a hand-written row take the wording of their effect family
    "chance_scroll": ("지혜의 조각", "Shard of Lore", "{0}% 확률로 무작위 주문서를 얻습니다.", "{0}% chance to gain a random scroll."),
    "chance_card": ("소집 나팔", "Muster Horn", "{0}% 확률로 무작위 개미 카드를 얻습니다.", "{0}% chance to gain a random ant card."),
    "chance_refresh": ("새로고침 부적", "Refresh Charm", "{0}% 확률로 무료 새로고침을 얻습니다.", "{0}% chance of a free store refresh."),
    "chance_jp": ("결정 주머니", "Crystal Pouch", "{0}% 확률로 젤리 조각을 얻습니다.", "{0}% chance to gain jelly pieces."),
    "chance_rj": ("젤리 항아리", "Jelly Jar", "{0}% 확률로 붉은 젤리를 얻습니다.", "{0}% chance to gain red jelly."),
    "chance_pop": ("둥지 확장 도면", "Nest Blueprint", "{0}% 확률로 인구 수용량이 1 늘어납니다.", "{0}% chance to raise the population cap by 1."),
    "chance_copy": ("복제의 거울", "Mirror of Echoes", "{0}% 확률로 카드 한 장을 복제합니다.", "{0}% chance to copy a card."),
    "percent": ("황금 저울", "Golden Scale", "얻는 붉은 젤리에 {0}%가 더해집니다.", "Adds {0}% to the red jelly gained."),
}
RELIC_FAMILY = {
    100: ("reflect", "가시 왕관", "Thorn Crown", "성과 방벽이 받은 피해의 {0}%를 반사합니다.",
          "The castle and barriers reflect {0}% of damage taken.", (3, 8)),
    101: ("chance_scroll", (0.5, 2.0)), 102: ("chance_refresh", (10, 20)), 103: ("chance_scroll", (0.5, 2.0)),
    104: ("hp", "성벽 설계도", "Rampart Plans", "성과 방벽의 체력이 {0}% 오릅니다.", "Castle and barrier HP +{0}%.", (5, 15)),
    105: ("percent", (10, 30)), 106: ("chance_jp", (0.5, 2.0)), 107: ("free_reroll", "행운의 주사위", "Lucky Die",
          "구매할 때 {0}% 확률로 무료 다시 뽑기를 얻습니다.", "{0}% chance of a free reroll after a purchase.", (0.5, 2.0)),
    108: ("chance_jp", (0.5, 2.0)), 109: ("chance_pop", (5, 10)), 110: ("chance_rj", (10, 20)),
    111: ("chance_jp", (15, 30)), 112: ("chance_jp", (10, 20)), 113: ("chance_refresh", (5, 15)),
    114: ("chance_refresh", (5, 15)), 115: ("chance_scroll", (10, 20)), 116: ("chance_rj", (10, 20)),
    117: ("chance_copy", (10, 20)),
    200: ("discount_all", "상인 길드 증서", "Guild Charter", "성이 다치지 않고 웨이브를 마치면 {0}% 확률로 모든 상품이 20% 싸집니다.",
          "{0}% chance that every product gets 20% cheaper after a wave with the castle unhurt.", (10, 20)),
    201: ("chance_scroll", (10, 20)), 202: ("chance_card", (10, 20)), 203: ("chance_scroll", (5, 10)),
    204: ("discount_one", "반값 표", "Half-price Tag", "카드를 쓰지 않고 웨이브를 마치면 {0}% 확률로 상품 하나가 50% 싸집니다.",
          "{0}% chance that one product gets 50% cheaper after a wave without cards.", (15, 30)),
    205: ("chance_card", (15, 30)), 206: ("free_item", "선물 상자", "Gift Box",
          "거대한 적이나 보스를 처치하면 {0}% 확률로 가장 싼 상품을 무료로 얻습니다.",
          "{0}% chance to receive the cheapest product free when a giant or boss falls.", (5, 10)),
    207: ("chance_card", (20, 40)), 208: ("chance_scroll", (10, 20)), 209: ("chance_scroll", (20, 40)),
    210: ("chance_scroll", (10, 20)), 211: ("percent", (10, 20)), 212: ("percent", (10, 20)),
    213: ("chance_jp", (10, 20)), 214: ("chance_pop", (3, 6)),
    300: ("chance_copy", (10, 20)), 301: ("double", "쌍둥이 별", "Twin Star", "상점에서 구매하면 {0}% 확률로 두 개를 얻습니다.",
          "{0}% chance to receive a store purchase twice.", (5, 10)),
    302: ("chance_copy", (10, 20)), 303: ("chance_copy", (10, 20)), 304: ("chance_copy", (10, 20)),
    305: ("chance_copy", (10, 20)), 306: ("chance_pop", (10, 20)), 307: ("chance_card", (15, 30)),
    308: ("chance_copy", (5, 10)),
    309: ("commander_cards", "지휘관의 인장", "Commander's Seal", "전투 시작 시 {0}% 확률로 지휘관의 카드 네 장을 더 얻습니다.",
          "{0}% chance to gain four more commander cards when the battle begins.", (20, 40)),
    310: ("chance_copy", (5, 10)), 311: ("chance_copy", (10, 20)), 312: ("chance_scroll", (10, 20)),
}
RELIC_FLAT = {6, 16}  # amounts rather than percentages
RELIC_CODES = list(range(0, 19)) + list(range(100, 118)) + list(range(200, 215)) + list(range(300, 313))


def relic_entry(code):
    if code in RELICS:
        kor, eng, exp_kor, exp_eng, *ranges = RELICS[code]
    else:
        spec = RELIC_FAMILY[code]
        if len(spec) == 2:
            kor, eng, exp_kor, exp_eng = RELIC_GENERIC[spec[0]]
            ranges = [spec[1]]
        else:
            _, kor, eng, exp_kor, exp_eng, r = spec
            ranges = [r]
    grade = code // 100
    boosted = [(lo * (1 + 0.25 * grade), hi * (1 + 0.25 * grade)) for lo, hi in ranges]
    return kor, eng, exp_kor, exp_eng, boosted


def build_relics():
    info, reinforce = [], []
    for index, code in enumerate(RELIC_CODES):
        kor, eng, exp_kor, exp_eng, ranges = relic_entry(code)
        whole = all(float(lo).is_integer() and float(hi).is_integer() for lo, hi in ranges)
        fmt = (lambda v: int(v)) if whole else (lambda v: round(v, 2))
        info.append(row(Code=code, Grade=code // 100, Ability_Min=joined(fmt(lo) for lo, _ in ranges),
                        Ability_Max=joined(fmt(hi) for _, hi in ranges), IsInt=whole,
                        **loc("Name", kor, eng), **loc("Exp", exp_kor, exp_eng)))
    for index, code in enumerate(RELIC_CODES):
        _, _, _, _, ranges = relic_entry(code)
        increase = [round((hi - lo) / 50.0 + 0.01, 2) for lo, hi in ranges]
        reinforce.append(dict(Increase_Ability=joined(increase), IsConst=code in RELIC_FLAT))
    gear_reinforce("Relic_Reinforce", reinforce)
    chart("Relic_Info", info)


def gear_reinforce(name, extra_rows=()):
    rows = []
    count = max(50, len(extra_rows))
    for i in range(count):
        cols = dict(Level=i, Need_Exp=int(100 * 1.09 ** i) if i < 50 else 0)
        if i < 4:
            cols.update(Add_Exp=[50, 120, 300, 800][i], Consume_Gold=[200, 500, 1200, 3000][i],
                        Add_Exp_ReinforceStone=[20, 15, 10, 6][i])
        if i < len(extra_rows):
            cols.update(extra_rows[i])
        rows.append(row(**cols))
    chart(name, rows)


# ---------------------------------------------------------------------------------------------
# Gear option tables.

EQUIP_MAIN = [  # name, const range or None, percent range
    ("체력", "HP", (40, 120), (3, 8)), ("공격력", "Attack", (5, 15), (3, 8)),
    ("물리 방어", "Physical defence", (3, 10), (3, 8)), ("마법 방어", "Magic defence", (3, 10), (3, 8)),
    ("모든 방어", "All defence", (2, 6), (2, 5)), ("공격 속도", "Attack speed", None, (2, 6)),
    ("치명타 피해", "Critical damage", None, (5, 12)), ("치명타 확률", "Critical chance", None, (2, 5)),
    ("이동 속도", "Move speed", None, (2, 6)), ("소환 비용 할인", "Summon cost discount", None, (2, 5)),
    ("상점 가격 할인", "Store price discount", None, (2, 5)),
]
EQUIP_SUB = [  # name, percent mark, base range at grade 0
    ("체력", "HP", True, (1, 3)), ("체력", "HP", False, (10, 30)), ("공격력", "Attack", True, (1, 3)),
    ("공격력", "Attack", False, (2, 5)), ("물리 방어", "Physical defence", True, (1, 3)),
    ("물리 방어", "Physical defence", False, (1, 4)), ("마법 방어", "Magic defence", True, (1, 3)),
    ("마법 방어", "Magic defence", False, (1, 4)), ("모든 방어", "All defence", True, (1, 2)),
    ("모든 방어", "All defence", False, (1, 3)), ("공격 속도", "Attack speed", True, (1, 3)),
    ("치명타 피해", "Critical damage", True, (2, 5)), ("치명타 확률", "Critical chance", True, (1, 2)),
    ("이동 속도", "Move speed", True, (1, 3)), ("소환 비용 할인", "Summon cost discount", True, (1, 2)),
    ("상점 가격 할인", "Store price discount", True, (1, 2)),
]
RUNE_MAIN = [
    ("체력", "HP", (30, 100), (2, 6), "생명의 룬", "Rune of Life"),
    ("공격력", "Attack", (4, 12), (2, 6), "힘의 룬", "Rune of Might"),
    ("물리 방어", "Physical defence", (2, 8), (2, 6), "바위의 룬", "Rune of Stone"),
    ("마법 방어", "Magic defence", (2, 8), (2, 6), "달의 룬", "Rune of the Moon"),
    ("공격 속도", "Attack speed", None, (2, 5), "바람의 룬", "Rune of Wind"),
    ("치명타 피해", "Critical damage", None, (4, 10), "칼날의 룬", "Rune of Blades"),
    ("치명타 확률", "Critical chance", None, (1, 4), "매의 룬", "Rune of the Hawk"),
]
RUNE_SUB = EQUIP_SUB[:14] + [
    ("사거리", "Attack range", True, (1, 2)), ("성 체력", "Castle HP", True, (1, 3)), ("성 체력", "Castle HP", False, (50, 150)),
    ("성 공격력", "Castle attack", True, (1, 3)), ("성 공격력", "Castle attack", False, (2, 6)),
    ("성 방어", "Castle defence", True, (1, 3)), ("성 방어", "Castle defence", False, (2, 6)),
    ("성 공격 속도", "Castle attack speed", True, (1, 3)), ("성 사거리", "Castle attack range", True, (1, 3)),
    ("소환 비용 할인", "Summon cost discount", True, (1, 2)), ("상점 가격 할인", "Store price discount", True, (1, 2)),
]
GRADE_SCALE = [1.0, 1.6, 2.4, 3.5]


def option_range(lo_hi, scale=1.0):
    lo, hi = lo_hi
    return "%s/%s" % (cell(round(lo * scale, 2)), cell(round(hi * scale, 2)))


def sub_rows(table):
    rows = []
    for i, (kor, eng, percent, base) in enumerate(table):
        cols = {"Ability_%d" % g: option_range(base, GRADE_SCALE[g]) for g in range(4)}
        cols.update(Code=i, Mark="%" if percent else "", SubOptionNum="1/2/3/4" if i == 0 else None,
                    **loc("AbName", kor, eng))
        rows.append(row(**cols))
    return rows


def build_gear():
    chart("Equipment_MainOption", [
        row(Code=i, Ability_Const=option_range(c) if c else "0/0", Ability_Persent=option_range(p),
            IsExistOfConst="true" if c else "false", **loc("AbName", kor, eng))
        for i, (kor, eng, c, p) in enumerate(EQUIP_MAIN)])
    chart("Equipment_SubOption", sub_rows(EQUIP_SUB))
    chart("Rune_MainOption", [
        row(Code=i, Ability_Const=option_range(c) if c else "0/0", Ability_Persent=option_range(p),
            IsExistOfConst="true" if c else "false", **loc("AbName", kor, eng), **loc("Name", nk, ne))
        for i, (kor, eng, c, p, nk, ne) in enumerate(RUNE_MAIN)])
    chart("Rune_SubOption", sub_rows(RUNE_SUB))
    gear_reinforce("Equipment_Reinforce")
    gear_reinforce("Rune_Reinforce")
    for name in ("Equipment_Decompose", "Rune_Decompose", "Relic_Decompose"):
        chart(name, [row(Grade=g, Gold=gold) for g, gold in enumerate([100, 300, 900, 2500])])
    for name in ("Equip_SecondaryStat", "Rune_SecondaryStat"):
        chart(name, [row(Grade=g, Consume_Gold=gold) for g, gold in enumerate([500, 1500, 4000, 10000])])


# ---------------------------------------------------------------------------------------------
# Gacha offers and reward boxes.

GACHA = {
    "Card_Gacha": ("카드", "Card", [("Ads", 0, 1, 5, 600), ("Gold", 3000, 1, 10, 0), ("RBJ", 300, 10, 0, 0)]),
    "Equipment_Gacha": ("장비", "Equipment", [("Ads", 0, 1, 3, 900), ("Gold", 8000, 1, 5, 0), ("RBJ", 600, 10, 0, 0)]),
    "Relic_Gacha": ("유물", "Relic", [("Ads", 0, 1, 3, 900), ("Gold", 10000, 1, 5, 0), ("RBJ", 800, 10, 0, 0)]),
    "Rune_Gacha": ("룬", "Rune", [("Ads", 0, 1, 3, 900), ("Gold", 8000, 1, 5, 0), ("RBJ", 600, 10, 0, 0)]),
}


def build_gacha_and_boxes():
    for name, (kor, eng, offers) in GACHA.items():
        rows = []
        for money, price, draws, limit, rest in offers:
            title = {"Ads": ("광고 보고 %s 뽑기" % kor, "Watch an ad: %s draw" % eng),
                     "Gold": ("%s 뽑기" % kor, "%s draw" % eng),
                     "RBJ": ("%s 10연속 뽑기" % kor, "%s draw x10" % eng)}[money]
            rows.append(row(Price=price, Gacha_Num=draws, Money_Type=money, Oneday_Limit=limit, Time_Interval=rest,
                            **loc("Name", *title)))
        chart(name, rows)
    unlock = [600, 1800, 3600, 10800, 28800, 43200]
    immediate = [30, 80, 150, 400, 900, 1500]
    prob = ["70/25/5/0", "55/32/11/2", "40/38/18/4", "20/40/32/8", "5/35/45/15", "0/20/50/30"]
    rows = []
    for i in range(6):
        level = i  # level i: a player who has cleared the last sub-stage of i main stages
        k = 1 + 0.6 * level
        rows.append(row(Grade=i, Unlock_Time=cell(float(unlock[i])), Immediate_RBJ=immediate[i], Probability=prob[i],
                        Level=level,
                        Min_Gold=joined(int(g * k) for g in [200, 500, 1200, 3000, 7000, 15000]),
                        Max_Gold=joined(int(g * k) for g in [400, 900, 2000, 5000, 11000, 25000]),
                        Min_RBJ=joined(int(r * k) for r in [0, 5, 10, 30, 60, 120]),
                        Max_RBJ=joined(int(r * k) for r in [5, 15, 30, 60, 120, 250])))
    chart("Box_Info", rows)

# ---------------------------------------------------------------------------------------------
# Store: normal products (tab 0), packages (tab 1), passes (tab 2). Product ids are unique across all three.

def product(uuid, tab, price_type, price, period, count, name, include, item, save, **extra):
    return row(UUID=uuid, Tab=tab, Price_Type=price_type, Price=price, Period=period, Purchase_Count=count,
               Item=item, Save_Column=save, **loc("Name", *name), **loc("IncludeItem", *include), **extra)


def build_store():
    normal = []
    # Row 0 carries the standard date the weekly products' resets are counted from.
    for i, (amount, price) in enumerate([(100, 1200), (550, 5900), (1200, 11000), (2500, 22000), (6500, 55000)]):
        normal.append(product(i, 0, "WON", price, "NONE", 0, ("무지개 젤리 %d개" % amount, "%d Rainbow Jelly" % amount),
                              ("무지개 젤리 %d" % amount, "Rainbow Jelly %d" % amount), "RBJ,%d" % amount, "Money/Store",
                              Standard_Date="2024/1/1" if i == 0 else None))
    for i, (gold, price) in enumerate([(10000, 100), (55000, 500), (120000, 1000)]):
        normal.append(product(10 + i, 1, "RBJ", price, "NONE", 0, ("골드 %d" % gold, "%d Gold" % gold),
                              ("골드 %d" % gold, "Gold %d" % gold), "Gold,%d" % gold, "Money/Store"))
    normal.append(product(20, 2, "RBJ", 50, "DAILY", 3, ("행동력 30", "30 Stamina"), ("행동력 30", "Stamina 30"),
                          "Stamina,30", "Money/Store"))
    normal.append(product(21, 2, "RBJ", 80, "DAILY", 5, ("에너지 드링크 (중)", "Energy Drink (M)"),
                          ("에너지 드링크 (중) 1", "Energy Drink (M) 1"), "ENERGYDRINK,1,1", "Money/Inventory/Store"))
    normal.append(product(22, 2, "Gold", 5000, "WEEKLY", 3, ("에너지 드링크 (소)", "Energy Drink (S)"),
                          ("에너지 드링크 (소) 1", "Energy Drink (S) 1"), "ENERGYDRINK,0,1", "Money/Inventory/Store"))
    normal.append(product(30, 3, "RBJ", 150, "NONE", 0, ("영웅 열쇠", "Hero Key"), ("영웅 상자 열쇠 1", "Hero box key 1"),
                          "BOXKEY,2,1", "Money/Box/Store"))
    normal.append(product(31, 3, "RBJ", 400, "WEEKLY", 2, ("보급 상자", "Supply Box"), ("영웅 보급 상자 1", "Hero supply box 1"),
                          "BOX,0,2,1", "Money/Inventory/Store"))
    normal.append(product(32, 3, "Gold", 20000, "WEEKLY", 1, ("강화석 묶음", "Stone Bundle"),
                          ("장비 강화석 30-유물 강화석 30-룬 강화석 30", "Equipment stones 30-Relic stones 30-Rune stones 30"),
                          "RS,EQUIPMENT,30/RS,RELIC,30/RS,RUNE,30", "Money/Store"))
    chart("Store_Normal", normal)

    packages = [
        product(1000, 0, "WON", 3300, "ONCE", 1, ("초보 지휘관 패키지", "Starter Package"),
                ("무지개 젤리 500-골드 30000-희귀 카드 상자 2", "Rainbow Jelly 500-Gold 30000-Rare card box 2"),
                "RBJ,500/Gold,30000/BOX,1,1,2", "Money/Inventory/Store", Standard_Date="2024/1/1"),
        product(1001, 0, "WON", 9900, "ONCE", 1, ("성장 지원 패키지", "Growth Package"),
                ("무지개 젤리 1500-전설 보급 상자 1-영웅 열쇠 3", "Rainbow Jelly 1500-Legend supply box 1-Hero key 3"),
                "RBJ,1500/BOX,0,3,1/BOXKEY,2,3", "Money/Inventory/Box/Store", Pre_Purchase="1000"),
        product(1004, 1, "WON", 11000, "ONCE", 1, ("지휘관 성장 패키지", "Commander Growth Pass"),
                ("지휘관 레벨 보상 추가 수령", "Extra commander level-up rewards"), "COMMANDER_BOOST", "Commander/Store"),
        product(1005, 1, "WON", 11000, "ONCE", 1, ("계정 성장 패키지", "Account Growth Pass"),
                ("계정 레벨 보상 추가 수령", "Extra account level-up rewards"), "ACCOUNT_BOOST", "Base/Store"),
        product(1010, 2, "WON", 5500, "WEEKLY", 1, ("주간 보급 패키지", "Weekly Supply"),
                ("무지개 젤리 300-영웅 장비 상자 1", "Rainbow Jelly 300-Hero equipment box 1"), "RBJ,300/BOX,2,2,1",
                "Money/Inventory/Store"),
        product(1011, 2, "RBJ", 600, "TWOWEEK", 1, ("격주 룬 패키지", "Fortnight Rune Pack"),
                ("룬 뽑기권 10-룬 강화석 50", "Rune ticket x10-Rune stones 50"), "TICKET,RUNE,10,1/RS,RUNE,50",
                "Money/Inventory/Store"),
        product(1012, 2, "WON", 22000, "MONTHLY", 1, ("월간 유물 패키지", "Monthly Relic Pack"),
                ("유물 뽑기권 10 2장-무지개 젤리 1000", "Relic ticket x10 2-Rainbow Jelly 1000"),
                "TICKET,RELIC,10,2/RBJ,1000", "Money/Inventory/Store"),
        product(1020, 3, "Gold", 10000, "DAILY", 1, ("일일 행동력", "Daily Stamina"), ("행동력 60", "Stamina 60"),
                "Stamina,60", "Money/Store"),
        product(1021, 3, "RBJ", 100, "DAILY", 1, ("일일 뽑기권", "Daily Ticket"), ("무작위 뽑기권 1", "Random ticket 1"),
                "TICKET,RANDOM,1,1", "Money/Inventory/Store"),
        product(1022, 3, "WON", 1200, "DAILY", 1, ("일일 보급", "Daily Supply"),
                ("무지개 젤리 120-에너지 드링크 (대) 1", "Rainbow Jelly 120-Energy Drink (L) 1"), "RBJ,120/ENERGYDRINK,2,1",
                "Money/Inventory/Store"),
    ]
    chart("Store_Package", packages)

    passes = []
    for uuid, (kor, eng, price, rbj) in zip((2000, 2001, 2002), [("브론즈 개미 패스", "Bronze Ant Pass", 5500, 100),
                                                                 ("실버 개미 패스", "Silver Ant Pass", 11000, 200),
                                                                 ("골드 개미 패스", "Gold Ant Pass", 22000, 400)]):
        slots = {2000: "", 2001: "-상자 잠금 해제 칸 1개 추가", 2002: "-상자 잠금 해제 칸 2개 추가"}[uuid]
        slots_e = {2000: "", 2001: "-One more box unlock slot", 2002: "-Two more box unlock slots"}[uuid]
        others = "/".join(str(u) for u in (2000, 2001, 2002) if u != uuid)
        passes.append(product(uuid, 0, "WON", price, "MONTHLY", 1, (kor, eng),
                              ("배속 2배-경험치 50%% 추가-출석 무지개 젤리 %d%s" % (rbj, slots),
                               "Battle speed x2-50%% more experience-Attendance Rainbow Jelly +%d%s" % (rbj, slots_e)),
                              "ANTPASS,%d" % uuid, "Store", Link=others))
    chart("Store_Subscribe", passes)


# ---------------------------------------------------------------------------------------------
# Quests, achievements, attendance, events.

def counted(text, n):
    """An English count text: each "{one|many}" becomes the word that goes with n, then n fills {0}."""
    return re.sub(r"\{([^{}|]*)\|([^{}|]*)\}", lambda m: m.group(1) if n == 1 else m.group(2), text).format(n)


QUEST_KINDS = [  # code offset, name, objective per period, reward per period
    (0, ("광고 보고 뽑기 {0}회", "Make {0} ad-paid {draw|draws}"), (2, 10, 30), ("GOLD/3000", "RBJ/100", "RBJ/300")),
    (1, ("행동력 {0} 사용", "Spend {0} stamina"), (30, 200, 800), ("GOLD/5000", "BOX/0/1/1", "BOX/0/3/1")),
    (2, ("출석 보상 {0}회 받기", "Claim the attendance reward {0} {time|times}"), (1, 5, 20), ("GOLD/2000", "RBJ/80", "RBJ/300")),
    (3, ("골드 {0} 사용", "Spend {0} gold"), (5000, 50000, 200000), ("STONE/RANDOM/5", "STONE/RANDOM/30", "STONE/RANDOM/100")),
    (4, ("무지개 젤리 {0} 사용", "Spend {0} rainbow jelly"), (100, 1000, 4000), ("ENERGYDRINK/0/1", "ENERGYDRINK/1/2", "ENERGYDRINK/2/3")),
    (5, ("상자 {0}개 열기", "Open {0} {box|boxes}"), (1, 7, 25), ("BOXKEY/0/1", "TICKET/CARD/10/1", "TICKET/RELIC/10/1")),
    (99, ("다른 퀘스트 {0}개 완료", "Complete {0} other {quest|quests}"), (5, 5, 5), ("RBJ/50", "RBJ/200", "BOX/0/4/1")),
]
PERIOD_NAMES = [("DAILY", "일일", "Daily"), ("WEEKLY", "주간", "Weekly"), ("MONTHLY", "월간", "Monthly")]

ACHIEVEMENTS = [  # code, type, name, reward, extra per level, base, increase, levels
    (0, "NORMAL", ("광고 보고 뽑기 {0}회", "Make {0} ad-paid {draw|draws}"), "RBJ/30", 10, 5, 10, 10),
    (1, "NORMAL", ("행동력 {0} 사용", "Spend {0} stamina"), "GOLD/3000", 1000, 100, 200, 20),
    (2, "NORMAL", ("골드 {0} 사용", "Spend {0} gold"), "RBJ/50", 10, 10000, 20000, 20),
    (3, "NORMAL", ("무지개 젤리 {0} 사용", "Spend {0} rainbow jelly"), "GOLD/5000", 1000, 500, 1000, 20),
    (4, "NORMAL", ("상자 {0}개 열기", "Open {0} {box|boxes}"), "BOXKEY/1/1", 0, 5, 10, 15),
    (5, "NORMAL", ("카드 {0}번 강화", "Upgrade cards {0} {time|times}"), "GOLD/5000", 2000, 5, 10, 15),
    (6, "NORMAL", ("룬 {0}레벨 강화", "Reinforce runes by {0} {level|levels}"), "STONE/2/20", 0, 10, 20, 15),
    (7, "NORMAL", ("장비 {0}레벨 강화", "Reinforce equipment by {0} {level|levels}"), "STONE/0/20", 0, 10, 20, 15),
    (8, "NORMAL", ("유물 {0}레벨 강화", "Reinforce relics by {0} {level|levels}"), "STONE/1/20", 0, 10, 20, 15),
    (100, "BATTLE", ("주문서 {0}장 사용", "Use {0} {scroll|scrolls}"), "GOLD/2000", 500, 20, 40, 20),
    (101, "BATTLE", ("개미 {0}마리 소환", "Summon {0} {ant|ants}"), "GOLD/2000", 500, 100, 200, 20),
    (102, "BATTLE", ("카드 {0}번 합성", "Compose cards {0} {time|times}"), "RBJ/30", 10, 10, 20, 20),
    (103, "BATTLE", ("방어형 적 {0}마리 처치", "Defeat {0} defender {enemy|enemies}"), "GOLD/2000", 500, 200, 400, 20),
    (104, "BATTLE", ("공격형 적 {0}마리 처치", "Defeat {0} attacker {enemy|enemies}"), "GOLD/2000", 500, 200, 400, 20),
    (105, "BATTLE", ("지원형 적 {0}마리 처치", "Defeat {0} support {enemy|enemies}"), "GOLD/2000", 500, 200, 400, 20),
    (106, "BATTLE", ("보스 {0}마리 처치", "Defeat {0} {boss|bosses}"), "RBJ/50", 20, 5, 10, 20),
    (107, "BATTLE", ("거대한 적 {0}마리 처치", "Defeat {0} {giant|giants}"), "RBJ/30", 10, 10, 20, 20),
    (108, "BATTLE", ("시너지 {0}번 발동", "Activate synergies {0} {time|times}"), "BOX/0/1/1", 0, 10, 20, 10),
    (109, "BATTLE", ("전투 임무 {0}개 성공", "Complete {0} battle {mission|missions}"), "TICKET/CARD/1/1", 0, 10, 20, 10),
]


def build_progress():
    rows = []
    for p, (period, pk, pe) in enumerate(PERIOD_NAMES):
        for offset, (nk, ne), objectives, rewards in QUEST_KINDS:
            rows.append(row(Code=p * 100 + offset, Type=period, Objective=objectives[p], Reward=rewards[p],
                            **loc("Name", "[%s] " % pk + nk.format(objectives[p]), "[%s] " % pe + counted(ne, objectives[p]))))
    chart("Quest_Info", rows)
    chart("Achievement_Info", [
        row(Code=code, Type=kind, Reward=reward, Increase_Reward=extra, Base=base, Increase=inc, Max=levels,
            **loc("Name", nk.format(base), counted(ne, base)))
        for code, kind, (nk, ne), reward, extra, base, inc, levels in ACHIEVEMENTS])
    days = []
    for day in range(28):
        n = day + 1
        if n % 28 == 0:
            reward = "BOX/0/4/1"
        elif n % 7 == 0:
            reward = "RBJ/%d" % (100 * (n // 7))
        elif n % 7 in (3, 5):
            reward = "STONE/%s/%d" % ("ALL" if n % 7 == 5 else "RANDOM", 10 + day)
        elif n % 7 == 6:
            reward = "BOX/%d/1/1" % (day % 5)
        else:
            reward = "GOLD/%d" % (2000 + 500 * day)
        days.append(row(Day=n, Reward=reward))
    chart("Attendance", days)
    event_days = [row(Day=d + 1, Reward="BOX/%d/%d/%d" % (d % 5, 1 + d // 3, 1 + (d == 6))) for d in range(7)]
    event_days[0] = row(Day=1, Reward="BOX/0/1/1", Enable=True, Version=1, End_Date="2030/12/31/23/59",
                        **loc("ButtonName", "출석 이벤트", "Login Event"), **loc("Name", "7일 출석 이벤트", "7-Day Login Event"),
                        **loc("Exp", "7일 동안 접속하고 매일 상자를 받으세요!", "Log in for seven days and collect a box each day!"))
    chart("Event_Attendance", event_days)
    chart("Event_PurchaseBonus", [row(Enable=True, Version=1, Reward="GOLD/10000,RBJ/300,BOXKEY/2/1", End_Date="null",
                                      **loc("ButtonName", "구매 보너스", "Purchase Bonus"),
                                      **loc("Name", "첫 구매 보너스", "First Purchase Bonus"),
                                      **loc("Exp", "현금 상품을 구매하면 보너스를 드립니다.",
                                            "Buy any cash product to receive a bonus."))])


# ---------------------------------------------------------------------------------------------
# Battle missions (row index = mission code), chat formats, tutorial messages, save-section tables.

MISSIONS = [  # rule text, objective, min wave, max wave, red jelly range, jelly pieces
    (("성이 피해 없이 {0}웨이브", "{0} {wave|waves} without castle damage"), 2, 0, 99, (40, 80), 3),
    (("주문서 없이 {0}웨이브", "{0} {wave|waves} without scrolls"), 2, 0, 99, (30, 60), 2),
    (("소환 없이 {0}웨이브", "{0} {wave|waves} without summons"), 1, 2, 99, (40, 80), 3),
    (("소환 없이 {0}웨이브", "{0} {wave|waves} without summons"), 2, 5, 99, (80, 150), 5),
    (("상점에서 {0}번 구매", "Buy {0} {time|times} in the store"), 3, 0, 99, (30, 60), 2),
    (("붉은 젤리 {0} 사용", "Spend {0} red jelly"), 300, 0, 99, (40, 80), 2),
    (("손패 다시 뽑기 {0}회", "Reroll the hand {0} {time|times}"), 2, 0, 99, (20, 40), 1),
    (("상점 새로고침 {0}회", "Refresh the store {0} {time|times}"), 2, 0, 99, (20, 40), 1),
    (("거대한 적 {0}마리 처치", "Defeat {0} {giant|giants}"), 1, 0, 99, (40, 80), 3),
    (("개미 손실 없이 {0}웨이브", "{0} {wave|waves} without losing an ant"), 1, 0, 99, (50, 100), 3),
    (("카드 {0}번 합성", "Compose cards {0} {time|times}"), 1, 0, 99, (30, 60), 2),
    (("개미 {0}마리 소환", "Summon {0} {ant|ants}"), 8, 0, 99, (30, 60), 2),
    (("주문서 {0}장 사용", "Use {0} {scroll|scrolls}"), 2, 0, 99, (30, 60), 2),
    (("{0}초 버티기", "Hold out for {0} {second|seconds}"), 120, 0, 99, (40, 80), 2),
    (("지휘관 스킬 {0}회 사용", "Use commander skills {0} {time|times}"), 1, 0, 99, (30, 60), 2),
    (("시너지 {0}개 발동", "Activate {0} {synergy|synergies}"), 1, 0, 99, (50, 100), 3),
    (("적 {0}마리 처치", "Defeat {0} {enemy|enemies}"), 30, 0, 99, (30, 60), 2),
    (("젤리 조각 {0}개 사용", "Spend {0} jelly {piece|pieces}"), 10, 0, 99, (40, 80), 2),
    (("주문서 {0}장 사용", "Use {0} {scroll|scrolls}"), 4, 5, 99, (60, 120), 4),
    (("거대한 적 {0}마리 처치", "Defeat {0} {giant|giants}"), 2, 5, 99, (60, 120), 4),
    (("거대한 적 {0}마리 처치", "Defeat {0} {giant|giants}"), 3, 10, 99, (100, 180), 6),
    (("상점에서 {0}번 구매", "Buy {0} {time|times} in the store"), 5, 5, 99, (60, 120), 4),
    (("상점에서 {0}번 구매", "Buy {0} {time|times} in the store"), 8, 10, 99, (100, 180), 6),
    (("붉은 젤리 {0} 사용", "Spend {0} red jelly"), 800, 5, 99, (80, 150), 4),
    (("붉은 젤리 {0} 사용", "Spend {0} red jelly"), 1500, 10, 99, (120, 220), 6),
    (("손패 다시 뽑기 {0}회", "Reroll the hand {0} {time|times}"), 4, 5, 99, (50, 100), 3),
    (("손패 다시 뽑기 {0}회", "Reroll the hand {0} {time|times}"), 6, 10, 99, (80, 150), 5),
    (("상점 새로고침 {0}회", "Refresh the store {0} {time|times}"), 4, 5, 99, (50, 100), 3),
    (("상점 새로고침 {0}회", "Refresh the store {0} {time|times}"), 6, 10, 99, (80, 150), 5),
    (("개미 {0}마리 소환", "Summon {0} {ant|ants}"), 15, 5, 99, (60, 120), 4),
    (("개미 {0}마리 소환", "Summon {0} {ant|ants}"), 25, 10, 99, (100, 180), 6),
    (("주문서 {0}장 사용", "Use {0} {scroll|scrolls}"), 6, 10, 99, (100, 180), 6),
    (("지휘관 스킬 {0}회 사용", "Use commander skills {0} {time|times}"), 3, 5, 99, (60, 120), 4),
    (("적 {0}마리 처치", "Defeat {0} {enemy|enemies}"), 60, 5, 99, (60, 120), 4),
    (("적 {0}마리 처치", "Defeat {0} {enemy|enemies}"), 100, 10, 99, (100, 180), 6),
    (("젤리 조각 {0}개 사용", "Spend {0} jelly {piece|pieces}"), 25, 5, 99, (80, 150), 4),
    (("젤리 조각 {0}개 사용", "Spend {0} jelly {piece|pieces}"), 50, 10, 99, (120, 220), 6),
]

# The red jelly the first commander's Regroup costs, as the tutorial's step 8 says it.
REGROUP_COST = COMMANDERS[0]["skills"][1][1].split("/")[0]

TUTORIAL = [  # messages per step (Korean, English); the first message of step 0 greets the player by name
    [("{0}님, 개미 왕국에 오신 것을 환영합니다!", "Welcome to the ant kingdom, {0}!"),
     ("먼저 전투를 이끌 지휘관을 살펴볼까요?", "First, let's look at the commander who leads the battle.")],
    [("지휘관의 능력을 확인했다면 창을 닫아 주세요.", "When you have seen the commander's skills, close the panel.")],
    [("이제 지휘관을 선택하세요.", "Now choose your commander.")],
    [("지휘관이 덱을 나누어 줍니다.", "Your commander deals the deck.")],
    [("손패가 준비되었습니다.", "Your hand is ready.")],
    [("카드를 눌러 선택하세요.", "Tap a card to select it.")],
    [("왼쪽이나 오른쪽 버튼으로 개미를 소환하세요.", "Use the left or right button to summon an ant.")],
    [("붉은 젤리로 손패를 다시 뽑을 수 있습니다.", "You can spend red jelly to reroll your hand.")],
    [("지휘관 스킬 '재정비'를 써 보세요. 붉은 젤리 %s개로 다시 뽑기 비용 없이 손패를 다시 뽑습니다." % REGROUP_COST,
      "Use the commander skill Regroup: for %s red jelly it redraws your hand without the reroll price." % REGROUP_COST)],
    [("준비가 되면 웨이브를 시작하세요!", "When you are ready, start the wave!")],
    [("웨이브를 막아냈습니다! 상점을 열어 볼까요?", "Wave cleared! Let's open the store.")],
    [("새로고침으로 상품을 바꿀 수 있습니다.", "Refresh to change the offers.")],
    [("상품 두 개를 구매해 보세요.", "Buy two offers.")],
    [("상점을 닫으세요.", "Close the store.")],
    [("주문서 목록을 열어 보세요.", "Open your scrolls.")],
    [("주문서를 눌러 자세히 보세요.", "Tap a scroll for its details.")],
    [("주문서를 사용하세요.", "Use the scroll.")],
    [("주문서 목록을 닫으세요.", "Close the scroll list.")],
    [("다시 한 번 손패를 다시 뽑아 보세요.", "Reroll your hand once more.")],
    [("같은 카드 세 장을 모았습니다. 카드를 선택하세요.", "You have three equal cards. Select one.")],
    [("합성 버튼으로 더 강한 카드를 만드세요.", "Compose them into a stronger card.")],
    [("시너지 목록을 열어 보세요.", "Open the synergy list.")],
    [("시너지를 확인했다면 닫아 주세요.", "Close it when you are done.")],
    [("다음 웨이브를 시작하세요. 이 웨이브를 막아내면 튜토리얼이 끝납니다!",
      "Start the next wave. Hold it off to finish the tutorial!")],
    [("훌륭합니다! 이제 왕국을 지킬 준비가 되었습니다.", "Well done! You are ready to defend the kingdom.")],
]

SAVE_TABLES = [("SaveTime", "base"), ("Base", "base"), ("Money", "base"), ("Accumulate", "base"),
               ("Attendance", "base"), ("Battle", "content"), ("Commander", "content"), ("Castle", "content"),
               ("Ant", "ant"), ("Synergy", "ant"), ("Quest", "ant"), ("Store", "ant"), ("Box", "inventory"),
               ("Inventory", "inventory"), ("Rune", "item"), ("Relic", "item"), ("Equipment", "item"),
               ("Equipment_2", "item_2")]


def build_misc():
    chart("BattleMission", [row(Code=i, Objective=obj, Min_Wave=lo, Max_Wave=hi, Reward_RJ=joined(rj), Reward_JP=jp,
                                **loc("Name", nk.format(obj), counted(ne, obj)))
                            for i, ((nk, ne), obj, lo, hi, rj, jp) in enumerate(MISSIONS)])
    chart("Chat_SystemMessage", [
        row(Kind=kind, **loc("Format", "{0}님이 {1} {2} %s을(를) 획득했습니다!" % k, "{0} found a {1} {2} %s!" % e))
        for kind, k, e in [("EQUIPMENT", "장비", "weapon"), ("RELIC", "유물", "relic"), ("RUNE", "룬", "rune")]])
    rows = []
    for step, messages in enumerate(TUTORIAL):
        for i, (kor, eng) in enumerate(messages):
            rows.append(row(Step=step, MsgNum_0=len(messages) if i == 0 else None, **loc("Msg_0", kor, eng)))
    chart("Tutorial", rows)
    chart("CloudData_Column", [row(Column=c, Table=t) for c, t in SAVE_TABLES])

def write_all(check):
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name in sorted(CHARTS):
        text = render(CHARTS[name])
        path = os.path.join(OUT, name + ".json")
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            stale.append(name)
            if not check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    extra = sorted(f[:-5] for f in os.listdir(OUT) if f.endswith(".json") and f[:-5] not in CHARTS)
    if check:
        if stale or extra:
            print("charts out of date: %s; not generated: %s" % (", ".join(stale) or "-", ", ".join(extra) or "-"),
                  file=sys.stderr)
            print("run tools/gen_charts.py", file=sys.stderr)
            return 1
        return 0
    for name in extra:
        os.remove(os.path.join(OUT, name + ".json"))
    return 0


BUILDERS = [build_ants, build_ant_tables, build_constants, build_scrolls, build_synergies, build_enemies, build_stages,
            build_castles, build_commanders, build_relics, build_gear, build_gacha_and_boxes,
            build_store, build_progress, build_misc]


def main(argv):
    check = "--check" in argv[1:]
    for build in BUILDERS:
        build()
    return write_all(check)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
