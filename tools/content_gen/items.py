"""Tables equipment, consume and etc."""

import ids as I
import params as P

STAT_COLUMNS = ["attack", "defense", "hitRate", "hp", "mp", "critRate", "critDamage",
                "speed", "jump", "evasion", "damage", "exp", "drop"]
MAIN_STATS = ("attack", "defense", "hitRate", "hp", "mp")

# Per part: main stats as base value at tier 0 (grown by TIER_GROWTH^t), and percent
# stats as (start, tiers per extra point).
PART_PROFILES = {
    1: ({"attack": 20, "hitRate": 6}, {"critDamage": (0, 3)}),
    2: ({"defense": 6, "hp": 40}, {}),
    3: ({"defense": 4, "hitRate": 4}, {"critRate": (1, 3)}),
    4: ({"defense": 4}, {"speed": (2, 3), "jump": (1, 4)}),
    5: ({"defense": 10, "hp": 80}, {}),
    6: ({"defense": 8, "hp": 30}, {"evasion": (1, 3)}),
    7: ({"hitRate": 5, "mp": 5}, {"critRate": (1, 3)}),
    8: ({"defense": 3, "hp": 50}, {"evasion": (1, 4), "speed": (1, 4)}),
    9: ({"hitRate": 4, "mp": 10}, {"exp": (2, 1)}),
    10: ({"defense": 3, "hp": 60}, {"drop": (2, 1)}),
    11: ({"attack": 6}, {"critDamage": (2, 1), "damage": (1, 2)}),
}
# Premium items add one point of these on top.
PREMIUM_EXTRA = {1: "critRate", 2: "evasion", 3: "critDamage", 4: "evasion", 5: "hp",
                 6: "critRate", 7: "damage", 8: "jump", 9: "drop", 10: "exp", 11: "critRate"}
# MP does not grow with the tier like the big stats (its cap is 999).
MP_PER_TIER = {7: 5, 9: 8}


def _empty_stats():
    return {c: 0 for c in STAT_COLUMNS}


def gear_stats(part, tier, mult=1.0):
    mains, percents = PART_PROFILES[part]
    stats = _empty_stats()
    growth = P.TIER_GROWTH ** tier
    for name, base in mains.items():
        if name == "mp":
            stats[name] = round((base + MP_PER_TIER[part] * tier) * mult)
        else:
            stats[name] = max(1, round(base * growth * mult))
    for name, (start, per) in percents.items():
        stats[name] = start + tier // per
    return stats


def _up_step(stats):
    main = max(stats["attack"], stats["defense"], stats["hitRate"])
    return max(P.UP_MIN, round(main * P.UP_SHARE))


def _equipment_row(item_id, tier, premium, up, stats, price):
    row = {"id": item_id, "tier": tier, "premium": premium, "up": up, "price": price}
    row.update(stats)
    return row


def gear_item(part, tier, variant):
    premium = variant == I.VARIANT_PREMIUM
    stats = gear_stats(part, tier, P.PREMIUM_MULT if premium else 1.0)
    if premium:
        stats[PREMIUM_EXTRA[part]] += 1 + tier // 3
    price = round(P.SELL_PRICE_BASE * P.SELL_PRICE_GROWTH ** tier)
    if premium:
        price *= P.PREMIUM_SELL_MULT
    return _equipment_row(I.equipment_id(part, tier, variant), tier, int(premium),
                          _up_step(stats), stats, price)


def first_purchase_weapon():
    stats = gear_stats(1, 1, P.PREMIUM_MULT * 1.2)
    stats["critRate"] = 3
    stats["critDamage"] = 5
    price = round(P.SELL_PRICE_BASE * P.SELL_PRICE_GROWTH)
    return _equipment_row(I.FIRST_PURCHASE_WEAPON, 1, 0, _up_step(stats), stats, price)


def artifact(tier, variant):
    stats = _empty_stats()
    if variant == 0:
        stats["damage"] = 2 + 2 * tier
        stats["critRate"] = 1 + tier
    elif variant == 1:
        stats["exp"] = 3 + 3 * tier
        stats["drop"] = 3 + 3 * tier
    else:
        stats["critDamage"] = 3 + 3 * tier
        stats["hp"] = 200 * (tier + 1)
    price = round(P.SELL_PRICE_BASE * 5 * (tier + 1))
    return _equipment_row(I.equipment_id(12, tier, variant), tier, 0, 0, stats, price)


def equipment_rows():
    rows = []
    for part in I.GEAR_PARTS:
        for tier in range(P.TIERS):
            rows.append(gear_item(part, tier, I.VARIANT_NORMAL))
            rows.append(gear_item(part, tier, I.VARIANT_PREMIUM))
            if part == 1 and tier == 1:
                rows.append(first_purchase_weapon())
    for tier in range(P.ARTIFACT_TIERS):
        for variant in range(P.ARTIFACT_VARIANTS):
            rows.append(artifact(tier, variant))
    return rows


HP_POTION_AMOUNTS = [150, 600, 1500, 3500, 7000, 12000]
MP_POTION_AMOUNTS = [10, 30, 60, 100, 160, 250]
HP_POTION_PRICES = [20, 80, 200, 450, 900, 1500]  # shop price in coins
MP_POTION_PRICES = [30, 100, 250, 500, 1000, 1800]


def consume_rows():
    rows = []
    for i, item in enumerate(I.HP_POTIONS):
        rows.append({"id": item, "amount": HP_POTION_AMOUNTS[i], "price": HP_POTION_PRICES[i] // 10})
    for i, item in enumerate(I.MP_POTIONS):
        rows.append({"id": item, "amount": MP_POTION_AMOUNTS[i], "price": MP_POTION_PRICES[i] // 10})
    rows.append({"id": I.RETURN_SCROLL, "amount": 0, "price": 20})
    rows.append({"id": I.TELEPORT_SCROLL, "amount": 0, "price": 200})
    rows.append({"id": I.SUPPLY_BOX, "amount": 0, "price": 100})
    for box in sorted(I.EVENT_BOXES.values()):
        rows.append({"id": box, "amount": 0, "price": 100})
    return rows


def etc_rows():
    prices = [
        (I.COIN, 0), (I.CASH, 0),
        (I.ENCHANT_STONE_WEAPON, 50), (I.ENCHANT_STONE_ARMOUR, 50),
        (I.ENCHANT_STONE_ACCESSORY, 50), (I.UPGRADE_STONE, 100),
        (I.PROTECTION_STONE, 500), (I.REFINING_STONE, 200),
        (I.SKILL_BOOKS[0], 100), (I.SKILL_BOOKS[1], 300), (I.SKILL_BOOKS[2], 800),
        (I.ARTIFACT_MATERIAL, 50), (I.PET_FOOD, 30), (I.PET_EVOLUTION, 500),
    ]
    prices += [(I.transcendence_material(t), 50 * (t + 1)) for t in range(P.TIERS)]
    prices += [(I.ORES[0], 20), (I.ORES[1], 60), (I.ORES[2], 150)]
    prices += [(I.DEATH_PROTECTION, 1000), (I.GOLD_NUGGET, 300), (I.GEM_SHARD, 100),
               (I.SOUL, 0)]
    for chapter in range(1, P.REGIONS + 1):
        prices += [(I.story_material(chapter, k), 2 + 3 * chapter) for k in range(6)]
    for region in range(1, P.REGIONS + 1):
        prices += [(I.card(I.region_monster(region, k)), 10) for k in range(6)]
    return [{"id": item, "price": price} for item, price in prices]
