#!/usr/bin/env python3
"""Writes the default data charts in data/charts/ from the compact tables below.

  tools/gen_charts.py           # (re)write every chart
  tools/gen_charts.py --check   # exit 1 when a chart on disk differs from what the tables give

Every chart is {"rows": [...]} with one row per line; a row maps a column to {"S": text}.
Rows keep the order the game reads them in; columns are sorted so diffs stay small.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "charts")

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
    chart("AssetBundle", [row(FileName="hillguard.assets", URL_First="file://hillguard.assets",
                              URL_Second="file://hillguard.assets", Version=1, Size="24.0")])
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
            possible = BATTLE_ONLY if key == "heal" else ANY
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


BUILDERS = [build_ants, build_ant_tables, build_constants, build_scrolls, build_synergies]


def main(argv):
    check = "--check" in argv[1:]
    for build in BUILDERS:
        build()
    return write_all(check)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
