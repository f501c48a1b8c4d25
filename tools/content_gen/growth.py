"""Growth tables and character tables: upgrade, enchant, transcendence, skillenchant,
pet, extract, skill, slot and costume."""

import params as P

MAX_UPGRADE = 4
MAX_ENCHANT = 20
MAX_TRANSCENDENCE = 6
TRANSCENDENCE_TIERS = 6  # the table has columns for tiers 0..5 only
MAX_SKILL_LEVEL = 25
MAX_PET = 25
CHARACTER_SLOTS = 3
SKILLS_PER_SLOT = 8


def upgrade_rows():
    return [{"id": g, "rate": P.UPGRADE_RATES[g], "enchantCount": P.UPGRADE_STONES[g],
             "price": P.UPGRADE_PRICE_BASE * 2 ** g} for g in range(MAX_UPGRADE + 1)]


def enchant_rows():
    rows = []
    for level in range(1, MAX_ENCHANT + 1):
        success = max(P.ENCHANT_SUCCESS_MIN,
                      P.ENCHANT_SUCCESS_START - P.ENCHANT_SUCCESS_STEP * (level - 1))
        over = level - P.ENCHANT_SAFE_LEVELS
        degrade = min(P.ENCHANT_DEGRADE_MAX, P.ENCHANT_DEGRADE_STEP * over) if over > 0 else 0
        degrade = min(degrade, 100 - success)
        rows.append({"id": level, "success": success, "maintain": 100 - success - degrade,
                     "degrade": degrade, "enchantCount": 1 + (level - 1) // 2,
                     "advanceCount": 1 + (over - 1) // 3 if over > 0 else 0,
                     "price": P.ENCHANT_PRICE_BASE * level})
    return rows


def transcendence_rows():
    """Row L holds what reaching level L costs; a tier-t item stops at level t + 1, so
    the cells of tiers that cannot reach L stay 0."""
    rows = []
    for level in range(1, MAX_TRANSCENDENCE + 1):
        row = {"level": level}
        for t in range(TRANSCENDENCE_TIERS):
            reachable = level <= t + 1
            row[f"tier{t}Exp"] = (P.TRANSCENDENCE_EXP_PER_LEVEL * level
                                  + P.TRANSCENDENCE_EXP_PER_TIER * t) if reachable else 0
            row[f"tier{t}Cost"] = P.TRANSCENDENCE_COST_BASE * level * (t + 1) if reachable else 0
        rows.append(row)
    return rows


def skillenchant_rows():
    """Stored levels 1..24: shown level = stored + 1, and shown level 25 is the cap."""
    return [{"level": lv, "exp": P.SKILL_BOOKS_BASE + lv // 2,
             "price": round(P.SKILL_ENCHANT_PRICE_BASE * lv ** P.SKILL_ENCHANT_PRICE_POWER)}
            for lv in range(1, MAX_SKILL_LEVEL)]


def pet_rows():
    """Row L is what leaving level L takes; the evolution item is needed where the
    pet's stage (level / 5) changes. Row 25 is shown at the cap and never paid."""
    rows = []
    for level in range(1, MAX_PET + 1):
        evolves = level % 5 == 4
        rows.append({"level": level, "exp": P.PET_FOOD_BASE + P.PET_FOOD_STEP * (level - 1),
                     "evolution": P.PET_EVOLUTION_PER_STAGE * (level + 1) // 5 if evolves else 0,
                     "price": round(P.PET_PRICE_BASE * level ** P.PET_PRICE_POWER)})
    return rows


def extract_rows():
    return [{"tier": t, "quantity": P.EXTRACT_QUANTITY_BASE + t,
             "cost": P.EXTRACT_COST_BASE * (t + 1)} for t in range(P.TIERS)]


# One character's skills by index: getLv, mp, mpUp, damage, damageUp, mobCount,
# attackCount, cooltime. Index 0 is the free basic attack.
SKILL_BASE = [
    (1, 0, 0, 100, 4, 3, 1, 0.6),
    (3, 4, 1, 160, 6, 1, 2, 2.0),
    (8, 8, 1, 130, 5, 5, 2, 4.0),
    (15, 14, 2, 260, 10, 2, 3, 6.0),
    (22, 20, 2, 180, 7, 6, 2, 8.0),
    (30, 30, 3, 420, 16, 3, 4, 12.0),
    (40, 45, 4, 300, 12, 8, 3, 16.0),
    (50, 60, 5, 650, 25, 4, 5, 24.0),
]
# Character slot flavour: damage factor, extra targets, cooldown factor.
SLOT_STYLE = [(1.0, 0, 1.0), (1.15, -1, 1.0), (0.9, 1, 0.9)]


def skill_rows():
    rows = []
    for slot in range(CHARACTER_SLOTS):
        dmg, targets, cool = SLOT_STYLE[slot]
        for i, (get_lv, mp, mp_up, damage, damage_up, mobs, hits, cooltime) in enumerate(SKILL_BASE):
            rows.append({"id": 1000 + 1000 * slot + i, "getLv": get_lv, "mp": mp, "mpUp": mp_up,
                         "damage": round(damage * dmg), "damageUp": round(damage_up * dmg),
                         "mobCount": max(1, mobs + targets), "attackCount": hits,
                         "cooltime": round(cooltime * cool, 2)})
    return rows


def slot_rows():
    return [{"slotBase": P.SLOT_BASE, "slotExpand": P.SLOT_EXPAND, "slotCost": P.SLOT_COST}]


def costume_rows():
    bonuses = [
        {},
        {"critRate": 3, "critDamage": 10},
        {"exp": 10, "drop": 10, "normalDamage": 5},
        {"critRate": 5, "normalDamage": 10, "bossDamage": 10},
        {"critDamage": 20, "exp": 15, "drop": 15, "bossDamage": 15},
    ]
    columns = ["critRate", "critDamage", "exp", "drop", "normalDamage", "bossDamage"]
    return [dict({"id": i}, **{c: b.get(c, 0) for c in columns}) for i, b in enumerate(bonuses)]
