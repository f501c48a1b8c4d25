"""Progress tables: quest, achievement, guide, daily, playtime and storymain."""

import ids as I
import params as P
import world

# Quest event id -> (require, reward item, quantity). Rewards are cash, coin or a
# material. 100 and 200 count the claims of the other quests of their group.
QUESTS = {
    100: (5, I.CASH, 30),
    101: (300, I.COIN, 20000),
    102: (1, I.PROTECTION_STONE, 1),
    103: (1, I.UPGRADE_STONE, 3),
    104: (1, I.COIN, 30000),
    105: (1, I.COIN, 30000),
    106: (1, I.PET_FOOD, 5),
    107: (1, I.SKILL_BOOKS[0], 2),
    108: (1, I.ARTIFACT_MATERIAL, 5),
    109: (1, I.REFINING_STONE, 2),
    200: (5, I.CASH, 150),
    201: (3000, I.COIN, 200000),
    202: (7, I.PROTECTION_STONE, 5),
    203: (30, I.ENCHANT_STONE_WEAPON, 20),
    204: (20, I.UPGRADE_STONE, 15),
    205: (10, I.ORES[1], 20),
    206: (10, I.CASH, 50),
    207: (20, I.transcendence_material(2), 10),
}


def quest_rows():
    return [{"id": q, "require": r, "item": i, "quantity": n} for q, (r, i, n) in QUESTS.items()]


_COUNTS = [1, 10, 30, 100]
ACHIEVEMENTS = {
    100: [1, 7, 14, 28, 56, 100],
    101: [10, 20, 30, 40, 50, 60],
    102: _COUNTS, 103: _COUNTS, 104: _COUNTS, 105: _COUNTS,
    106: [1, 5, 10, 15, 20, 25],
    107: [100, 1000, 5000, 20000, 50000],
    108: [1, 10, 50, 200],
    109: [1, 10, 50, 200, 500],
    110: [1, 10, 50, 200],
    111: _COUNTS, 112: _COUNTS,
    113: [1, 10, 50],
    114: [1, 10, 50, 200],
    115: [100, 1000, 10000, 50000],
    116: _COUNTS,
    117: [1, 5, 20, 50],
    118: [1, 10, 50, 100],
    119: [1, 10, 50, 100],
    120: _COUNTS,
    199: [100, 500, 2000],  # kills in the mines (monsters 11 to 13)
}
for _r in range(1, P.REGIONS + 1):
    ACHIEVEMENTS[199 + _r] = [100, 1000, 5000, 10000]  # kills in region r


def _achievement_reward(level, levels):
    """Low levels pay coin or stones, the last level pays cash."""
    if level == levels:
        return I.CASH, 50 + 25 * level
    return [(I.COIN, 10000 * level), (I.ENCHANT_STONE_WEAPON, 5 * level),
            (I.UPGRADE_STONE, 2 * level), (I.PROTECTION_STONE, level)][(level - 1) % 4]


def achievement_rows():
    rows = []
    for aid, requires in ACHIEVEMENTS.items():
        for level, require in enumerate(requires, start=1):
            item, quantity = _achievement_reward(level, len(requires))
            rows.append({"id": aid, "level": level, "require": require, "item": item,
                         "quantity": quantity})
    return rows


# Guide missions in the order they teach: (mission id, require, item, quantity).
GUIDE = [
    (0, 10, I.HP_POTIONS[0], 30),
    (1, 1, I.ENCHANT_STONE_WEAPON, 10),
    (2, 1, I.UPGRADE_STONE, 5),
    (3, 1, I.SKILL_BOOKS[0], 5),
    (5, 1, I.COIN, 10000),
    (8, 1, I.REFINING_STONE, 3),
    (7, 1, I.CASH, 30),
    (4, 1, I.ORES[0], 20),
    (12, 1, I.PROTECTION_STONE, 2),
    (11, 1, I.equipment_id(1, 2, I.VARIANT_PREMIUM), 1),
    (6, 1, I.CASH, 50),
    (9, 1, I.ENCHANT_STONE_ARMOUR, 20),
    (10, 1, I.UPGRADE_STONE, 10),
    (13, 1, I.COIN, 100000),
    (15, 1, I.ARTIFACT_MATERIAL, 50),
    (14, 1, I.CASH, 200),
]


def guide_rows():
    return [{"id": g, "require": r, "item": i, "quantity": n} for g, r, i, n in GUIDE]


def daily_rows():
    rotation = [(I.COIN, 20000), (I.ENCHANT_STONE_WEAPON, 10), (I.UPGRADE_STONE, 5),
                (I.ENCHANT_STONE_ARMOUR, 10), (I.REFINING_STONE, 3),
                (I.ENCHANT_STONE_ACCESSORY, 10)]
    rows = []
    for day in range(1, 29):
        if day % 7 == 0:
            item, quantity = I.CASH, 50 * (day // 7)
        else:
            item, base = rotation[(day - 1) % 7 % len(rotation)]
            quantity = base * (1 + day // 7)
        rows.append({"day": day, "item": item, "quantity": quantity})
    return rows


PLAYTIME = [(10, I.COIN, 5000), (20, I.ENCHANT_STONE_WEAPON, 5), (40, I.UPGRADE_STONE, 3),
            (60, I.CASH, 20), (90, I.PROTECTION_STONE, 1), (120, I.CASH, 50)]


def playtime_rows():
    return [{"id": 100 + i, "require": r, "item": it, "quantity": n}
            for i, (r, it, n) in enumerate(PLAYTIME)]


def _map_of(region, monster):
    for map_id, monsters in sorted(world.field_map_monsters(region).items()):
        if monster in monsters and map_id != P.START_MAP:
            return map_id
    raise SystemExit(f"monster {monster} lives on no map of region {region}")


def _story_reward(chapter, step):
    tier = min(9, 2 * (chapter - 1) + (1 if step >= 7 else 0))
    if step == 13:
        return I.equipment_id(1 + (chapter - 1) % 11, tier, I.VARIANT_PREMIUM), 1
    if step == 0:
        return I.HP_POTIONS[chapter - 1], 20
    if step % 4 == 1:
        return I.COIN, 5000 * chapter * (1 + step // 4)
    if step % 4 == 3:
        return I.ENCHANT_STONES[(step // 4) % 3], 3 * chapter
    if step % 4 == 2:
        return I.UPGRADE_STONE, chapter + step // 4
    return I.MP_POTIONS[chapter - 1], 20


def _story_count(chapter, k, base, step, boss):
    if k == P.REGION_BOSS_INDEX:
        return boss
    return round((base + step * k) * P.STORY_CHAPTER_GROWTH ** (chapter - 1))


def storymain_rows():
    rows = []
    for c in range(1, P.REGIONS + 1):
        for s in range(14):
            if s == 0:
                map_id, need, require = I.town(c), 0, 1
            elif s == 13:
                map_id, need, require = 0, 0, 1
            elif s % 2:
                k = (s - 1) // 2
                map_id = _map_of(c, I.region_monster(c, k))
                need = I.story_material(c, k)
                require = _story_count(c, k, P.STORY_COLLECT_BASE, P.STORY_COLLECT_STEP,
                                       P.STORY_BOSS_COLLECT)
            else:
                k = (s - 2) // 2
                map_id = _map_of(c, I.region_monster(c, k))
                need = I.region_monster(c, k)
                require = _story_count(c, k, P.STORY_HUNT_BASE, P.STORY_HUNT_STEP,
                                       P.STORY_BOSS_HUNT)
            item, quantity = _story_reward(c, s)
            rows.append({"id": c * 100 + s, "map": map_id, "need": need, "require": require,
                         "item": item, "quantity": quantity, "character": (c + s) % 4})
    return rows
