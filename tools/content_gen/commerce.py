"""Goods and boxes: shop, package, craft, eventDrop and eventItem."""

import ids as I
import items
import params as P

COIN_PRICE, CASH_PRICE, MILEAGE_PRICE, SOUL_PRICE = 0, 1, 2, 3
TAB_COIN, TAB_NORMAL, TAB_POTION, TAB_MILEAGE, TAB_PET, TAB_CRAFT, TAB_LIMIT = range(1, 8)


def _good(tab, item, price_id, price, quantity=1, limit=0):
    return {"shopId": tab, "item": item, "priceId": price_id, "price": price,
            "quantity": quantity, "limit": limit}


def shop_rows():
    rows = [_good(TAB_COIN, I.COIN, CASH_PRICE, 100, 50000),
            _good(TAB_COIN, I.COIN, CASH_PRICE, 300, 160000),
            _good(TAB_COIN, I.COIN, CASH_PRICE, 1000, 600000)]
    rows += [_good(TAB_NORMAL, I.RETURN_SCROLL, COIN_PRICE, 200),
             _good(TAB_NORMAL, I.TELEPORT_SCROLL, COIN_PRICE, 2000)]
    rows += [_good(TAB_NORMAL, s, COIN_PRICE, 500) for s in I.ENCHANT_STONES]
    rows += [_good(TAB_NORMAL, I.UPGRADE_STONE, COIN_PRICE, 2000),
             _good(TAB_NORMAL, I.REFINING_STONE, CASH_PRICE, 10),
             _good(TAB_NORMAL, I.PROTECTION_STONE, CASH_PRICE, 20),
             _good(TAB_NORMAL, I.DEATH_PROTECTION, CASH_PRICE, 30)]
    for i in range(P.REGIONS):
        rows.append(_good(TAB_POTION, I.HP_POTIONS[i], COIN_PRICE, items.HP_POTION_PRICES[i]))
        rows.append(_good(TAB_POTION, I.MP_POTIONS[i], COIN_PRICE, items.MP_POTION_PRICES[i]))
    rows += [_good(TAB_MILEAGE, I.PROTECTION_STONE, MILEAGE_PRICE, 30),
             _good(TAB_MILEAGE, I.REFINING_STONE, MILEAGE_PRICE, 15),
             _good(TAB_MILEAGE, I.UPGRADE_STONE, MILEAGE_PRICE, 5),
             _good(TAB_MILEAGE, I.ARTIFACT_MATERIAL, MILEAGE_PRICE, 10)]
    rows += [_good(TAB_MILEAGE, b, MILEAGE_PRICE, p) for b, p in zip(I.SKILL_BOOKS, [20, 60, 150])]
    rows += [_good(TAB_PET, I.PET_FOOD, COIN_PRICE, 1000),
             _good(TAB_PET, I.PET_EVOLUTION, CASH_PRICE, 50)]
    rows += [_good(TAB_CRAFT, o, COIN_PRICE, p) for o, p in zip(I.ORES, [300, 1200, 5000])]
    rows += [_good(TAB_LIMIT, I.SUPPLY_BOX, SOUL_PRICE, 10, 1, 5),
             _good(TAB_LIMIT, I.SKILL_BOOKS[2], SOUL_PRICE, 30, 1, 1),
             _good(TAB_LIMIT, I.PET_EVOLUTION, SOUL_PRICE, 20, 1, 1),
             _good(TAB_LIMIT, I.PROTECTION_STONE, CASH_PRICE, 10, 5, 3),
             _good(TAB_LIMIT, I.COIN, SOUL_PRICE, 5, 100000, 1)]
    return rows


# Packages 403..407 are granted from these rows; 402, 408 and 409 are granted by the
# purchase itself and their rows only show what it gives. 400 and 401 are passes.
PACKAGES = {
    402: [(I.PET_EVOLUTION, 5)],
    403: [(I.COIN, 100000), (I.HP_POTIONS[0], 100), (I.MP_POTIONS[0], 100),
          (I.ENCHANT_STONE_WEAPON, 20), (I.ENCHANT_STONE_ARMOUR, 20),
          (I.ENCHANT_STONE_ACCESSORY, 20)],
    404: [(I.CASH, 300), (I.UPGRADE_STONE, 30), (I.PROTECTION_STONE, 10),
          (I.REFINING_STONE, 20)],
    405: [(I.COIN, 300000), (I.SKILL_BOOKS[0], 50), (I.SKILL_BOOKS[1], 20),
          (I.SKILL_BOOKS[2], 5)],
    406: [(I.COIN, 200000), (I.PET_FOOD, 100), (I.PET_EVOLUTION, 10)],
    407: [(I.COIN, 500000), (I.equipment_id(1, 5, I.VARIANT_PREMIUM), 1),
          (I.equipment_id(5, 5, I.VARIANT_PREMIUM), 1), (I.transcendence_material(5), 30)],
    408: [(I.CASH, 500)],
    409: [(I.CASH, 2000), (I.ARTIFACT_MATERIAL, 200)],
}


def package_rows():
    return [{"id": p, "item": i, "quantity": n} for p, lines in PACKAGES.items() for i, n in lines]


def _recipe(item, quantity, ingredients):
    row = {"craftItem": item, "craftQuantity": quantity}
    padded = list(ingredients) + [(0, 0)] * (6 - len(ingredients))
    for k, (ing, n) in enumerate(padded, start=1):
        row[f"item_{k}"], row[f"quantity_{k}"] = ing, n
    return row


def _ore_for_tier(tier):
    return I.ORES[0] if tier <= 3 else I.ORES[1] if tier <= 6 else I.ORES[2]


def craft_rows():
    rows = []
    for part in I.GEAR_PARTS:
        for tier in range(P.TIERS):
            region = min(P.REGIONS, tier * P.REGIONS // P.TIERS + 1)
            rows.append(_recipe(I.equipment_id(part, tier, I.VARIANT_NORMAL), 1, [
                (_ore_for_tier(tier), 5 + 2 * tier),
                (I.story_material(region, (part - 1) % 6), 10),
                (I.COIN, 2000 * (tier + 1) ** 2)]))
    for i in range(1, P.REGIONS):
        rows.append(_recipe(I.HP_POTIONS[i], 1, [(I.HP_POTIONS[i - 1], 3), (I.GEM_SHARD, 1)]))
        rows.append(_recipe(I.MP_POTIONS[i], 1, [(I.MP_POTIONS[i - 1], 3), (I.GEM_SHARD, 1)]))
    rows.append(_recipe(I.TELEPORT_SCROLL, 1, [(I.RETURN_SCROLL, 5), (I.GEM_SHARD, 2)]))
    rows += [_recipe(s, 1, [(I.ORES[0], 5), (I.COIN, 500)]) for s in I.ENCHANT_STONES]
    rows.append(_recipe(I.UPGRADE_STONE, 1, [(I.ORES[1], 3), (I.GOLD_NUGGET, 1)]))
    rows.append(_recipe(I.PROTECTION_STONE, 1, [(I.ORES[2], 2), (I.UPGRADE_STONE, 5)]))
    rows.append(_recipe(I.REFINING_STONE, 1, [(I.GEM_SHARD, 10), (I.COIN, 1000)]))
    rows.append(_recipe(I.SKILL_BOOKS[1], 1, [(I.SKILL_BOOKS[0], 10), (I.COIN, 10000)]))
    rows.append(_recipe(I.SKILL_BOOKS[2], 1, [(I.SKILL_BOOKS[1], 10), (I.COIN, 50000)]))
    rows.append(_recipe(I.PET_EVOLUTION, 1, [(I.PET_FOOD, 20), (I.COIN, 20000)]))
    for t in range(P.TIERS - 1):
        rows.append(_recipe(I.transcendence_material(t + 1), 1,
                            [(I.transcendence_material(t), 5), (I.COIN, 2000 * (t + 1))]))
    return rows


def event_drop_rows():
    return [{"eventId": e, "itemId": box, "min": 1, "max": 1, "rate": P.EVENT_BOX_DROP_RATE}
            for e, box in sorted(I.EVENT_BOXES.items())]


# Box id -> [(item, min, max, rate)]; the rates of one box add up to 100. Coin and
# cash are never inside a box: the box grants any material as an item.
BOXES = {
    I.SUPPLY_BOX: [(I.SOUL, 1, 3, 30.0), (I.ENCHANT_STONE_WEAPON, 1, 3, 15.0),
                   (I.ENCHANT_STONE_ARMOUR, 1, 3, 15.0), (I.ENCHANT_STONE_ACCESSORY, 1, 3, 15.0),
                   (I.UPGRADE_STONE, 1, 2, 10.0), (I.HP_POTIONS[1], 5, 10, 10.0),
                   (I.PROTECTION_STONE, 1, 1, 5.0)],
    I.EVENT_BOXES[1]: [(I.SOUL, 3, 5, 40.0), (I.SKILL_BOOKS[0], 1, 3, 20.0),
                       (I.PET_FOOD, 1, 3, 20.0), (I.ARTIFACT_MATERIAL, 5, 10, 15.0),
                       (I.PROTECTION_STONE, 1, 2, 5.0)],
    I.EVENT_BOXES[2]: [(I.SOUL, 3, 5, 40.0), (I.REFINING_STONE, 1, 3, 25.0),
                       (I.UPGRADE_STONE, 1, 3, 20.0), (I.DEATH_PROTECTION, 1, 1, 10.0),
                       (I.equipment_id(1, 3, I.VARIANT_PREMIUM), 1, 1, 5.0)],
    I.EVENT_BOXES[3]: [(I.SOUL, 5, 10, 50.0), (I.SKILL_BOOKS[1], 1, 2, 20.0),
                       (I.transcendence_material(5), 1, 3, 17.5),
                       (I.card(I.region_monster(1, 5)), 1, 5, 12.5)],
}


def event_item_rows():
    return [{"eventItemId": box, "itemId": i, "min": lo, "max": hi, "rate": rate}
            for box, lines in BOXES.items() for i, lo, hi, rate in lines]
