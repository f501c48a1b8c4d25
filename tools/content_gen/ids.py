"""Item, monster and map ids of the content, in one place."""

import params as P

COIN = 3000000
CASH = 3000001

# Equipment parts 1..12 (craft tab names for 1..11).
PART_NAMES = {1: "Weapon", 2: "Helmet", 3: "Gloves", 4: "Shoes", 5: "Armor", 6: "Shield",
              7: "EarAcc", 8: "Cloak", 9: "Pendant", 10: "Belt", 11: "Ring", 12: "Artifact"}
GEAR_PARTS = range(1, 12)  # everything but artifacts
VARIANT_NORMAL = 0
VARIANT_PREMIUM = 1  # the random-box pool
FIRST_PURCHASE_WEAPON = 1011102  # a tier-1 weapon of its own variant 2


def equipment_id(part, tier, variant):
    """Weapons and armour are the 1000 series of their part, accessories the 0 series,
    artifacts the 5000 series of part 12: 1000000 + part*10000 + series + tier*100 + v."""
    if part == 12:
        series = 5000
    elif part <= 6:
        series = 1000
    else:
        series = 0
    return 1000000 + part * 10000 + series + tier * 100 + variant


STARTER_EQUIPMENT = [equipment_id(p, 0, VARIANT_NORMAL) for p in range(1, 11)]

# Consumables.
HP_POTIONS = [2010000 + i for i in range(P.REGIONS)]
MP_POTIONS = [2020000 + i for i in range(P.REGIONS)]
RETURN_SCROLL = 2030000
TELEPORT_SCROLL = 2030001
SUPPLY_BOX = 2040000
EVENT_BOXES = {1: 2040001, 2: 2040002, 3: 2040003}  # server event number -> its box

# Materials named by the game's rules.
ENCHANT_STONE_WEAPON = 3010000
ENCHANT_STONE_ARMOUR = 3011000
ENCHANT_STONE_ACCESSORY = 3012000
ENCHANT_STONES = [ENCHANT_STONE_WEAPON, ENCHANT_STONE_ARMOUR, ENCHANT_STONE_ACCESSORY]
UPGRADE_STONE = 3013000
PROTECTION_STONE = 3020000
REFINING_STONE = 3030000
SKILL_BOOKS = [3040000, 3040100, 3040200]
ARTIFACT_MATERIAL = 3050000
PET_FOOD = 3060000
PET_EVOLUTION = 3060100
ORES = [3080000, 3081000, 3082000]  # crafting ores, also in pack 4
DEATH_PROTECTION = 3110000
GOLD_NUGGET = 3120000  # loot sold all at once
GEM_SHARD = 3120001
SOUL = 3120002  # an event box turns it into soul


def transcendence_material(tier):
    return 3070000 + 100 * tier


def story_material(chapter, k):
    return 3900000 + chapter * 100 + k


def card(number):
    return 3910000 + number


def region_monster(region, k):
    return region * 100 + k


def town(region):
    return region * 100


# Daily dungeons: id -> (kind, level of its monster). The dungeon's map and its
# monster are 10000 + id.
DUNGEONS = {}
for _d in range(6):
    DUNGEONS[_d] = (0, 10 * (_d + 1))
for _i, _lv in enumerate([10, 25, 40, 55]):
    DUNGEONS[100 + _i] = (1, _lv)
for _i, _lv in enumerate([10, 30, 50]):
    DUNGEONS[200 + _i] = (2, _lv)
for _i, _lv in enumerate([10, 20, 30, 40, 50]):
    DUNGEONS[300 + _i] = (3, _lv)
DUNGEONS[400] = (4, 20)
for _i, _lv in enumerate([15, 35, 55]):
    DUNGEONS[500 + _i] = (5, _lv)
DUNGEONS[600] = (6, 30)
for _i, _lv in enumerate([10, 22, 34, 46, 58]):
    DUNGEONS[700 + _i] = (7, _lv)


def dungeon_monster(dungeon_id):
    return 10000 + dungeon_id


def dungeon_map(dungeon_id):
    return 10000 + dungeon_id


MINE_MONSTERS = [11, 12, 13]
MINE_MAPS = {11: 11001, 12: 11002, 13: 11003}


def tier_for_level(level):
    return min(P.TIERS - 1, (level - 1) // 6)


def monster_level(region, k):
    return 10 * (region - 1) + P.MONSTER_LEVEL_OFFSETS[k]
