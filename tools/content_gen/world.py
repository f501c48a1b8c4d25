"""Tables monster, map, drop and exp: the field, the dungeons and the mines."""

import ids as I
import items
import params as P


def _kit(level):
    """Summed main stats of a full set of normal gear for the level. The tier runs
    continuously with the level (tier t at level 6t + 1), so monster strength rises
    smoothly instead of jumping at each tier."""
    tier = min(P.TIERS - 1, (level - 1) / 6)
    total = {c: 0 for c in items.MAIN_STATS}
    for part in I.GEAR_PARTS:
        for name, base in items.PART_PROFILES[part][0].items():
            total[name] += base * P.TIER_GROWTH ** tier
    return total


def player_attack(level):
    return 60 * level + 60 + _kit(level)["attack"]


def player_defense(level):
    return 10 * level + 10 + _kit(level)["defense"]


def player_hit_rate(level):
    return 10 * level + 10 + _kit(level)["hitRate"]


def player_hp(level):
    return min(99999, 250 * level + 250 + _kit(level)["hp"])


def _mob_exp_exact(level):
    return P.MOB_EXP_BASE + P.MOB_EXP_PER_LEVEL * level


def mob_exp(level):
    return int(_mob_exp_exact(level) + 0.5)


def _monster(mid, level, hp_mult, attack_mult, exp_mult, speed, kind):
    touch = P.MOB_TOUCH_HP_SHARE * player_hp(level)
    return {"id": mid, "lv": level,
            "attack": round((player_defense(level) + touch) * attack_mult),
            "hp": round(P.MOB_HP_HITS * player_attack(level) * hp_mult),
            "hitRate": round(P.MOB_HIT_SHARE * player_hit_rate(level)),
            "exp": mob_exp(level) * exp_mult, "speed": speed, "type": kind}


def monster_rows():
    rows = []
    for mid in I.MINE_MONSTERS:
        rows.append(_monster(mid, P.MINE_LEVELS[mid], P.MINE_HP_MULT, 1.0, 1, 0.0, 0))
    for region in range(1, P.REGIONS + 1):
        for k in range(6):
            level = I.monster_level(region, k)
            if k == P.REGION_BOSS_INDEX:
                rows.append(_monster(I.region_monster(region, k), level, P.REGION_BOSS_HP_MULT,
                                     P.REGION_BOSS_ATTACK_MULT, P.BOSS_EXP_MULT,
                                     P.MOB_SPEEDS[k], 2))
            else:
                rows.append(_monster(I.region_monster(region, k), level, 1.0, 1.0, 1,
                                     P.MOB_SPEEDS[k], 0))
    for did, (kind, level) in sorted(I.DUNGEONS.items()):
        if kind == 0:
            rows.append(_monster(I.dungeon_monster(did), level, P.DUNGEON_BOSS_HP_MULT,
                                 P.DUNGEON_BOSS_ATTACK_MULT, P.DUNGEON_BOSS_EXP_MULT,
                                 P.DUNGEON_BOSS_SPEED, 1))
        else:
            rows.append(_monster(I.dungeon_monster(did), level, 1.0, 1.0, 1,
                                 P.DUNGEON_MOB_SPEED, 0))
    return rows


def exp_rows():
    return [{"level": lv, "exp": round(P.KILLS_BASE * P.KILLS_GROWTH ** (lv - 1) * _mob_exp_exact(lv))}
            for lv in range(1, 61)]


def field_map_monsters(region):
    """{map id: [monster ids]} of a region's field maps. The normal monsters spread over
    the maps in level order, two kinds a map; the last map holds the boss."""
    count = P.FIELD_MAPS[region]
    maps = list(range(region * 100 + 1, region * 100 + 1 + count))
    result = {}
    if region == 1:
        result[P.START_MAP] = [I.region_monster(1, 0)]
        maps.remove(P.START_MAP)
    normal = len(maps) - 1
    for j, map_id in enumerate(maps[:-1]):
        k = min(4, j * 5 // normal)
        kinds = [k] if k == 4 else [k, k + 1] if j % 2 else [k]
        result[map_id] = [I.region_monster(region, x) for x in kinds]
    result[maps[-1]] = [I.region_monster(region, 4), I.region_monster(region, P.REGION_BOSS_INDEX)]
    return result


def map_rows():
    rows = []
    for region in range(1, P.REGIONS + 1):
        rows.append({"id": I.town(region), "monster": 0})
        for map_id, monsters in sorted(field_map_monsters(region).items()):
            rows += [{"id": map_id, "monster": m} for m in monsters]
    for did in sorted(I.DUNGEONS):
        rows.append({"id": I.dungeon_map(did), "monster": I.dungeon_monster(did)})
    for mid in I.MINE_MONSTERS:
        rows.append({"id": I.MINE_MAPS[mid], "monster": mid})
    return rows


def _drop(mid, item, lo, hi, rate):
    return {"id": mid, "itemNum": item, "min": lo, "max": hi, "rate": rate}


def _coins(mid, level, mult=1.0, rate=P.RATE_COIN):
    c = (P.COIN_BASE + P.COIN_PER_LEVEL * level ** P.COIN_POWER) * mult
    return _drop(mid, I.COIN, max(2, round(c * (1 - P.COIN_SPREAD))),
                 max(3, round(c * (1 + P.COIN_SPREAD))), rate)


def _gear_parts(k):
    return [11, 1] if k == P.REGION_BOSS_INDEX else [2 * k + 1, 2 * k + 2]


def field_drops(region, k):
    mid = I.region_monster(region, k)
    level = I.monster_level(region, k)
    tier = I.tier_for_level(level)
    potion = region - 1
    if k == P.REGION_BOSS_INDEX:
        rows = [_coins(mid, level, 10.0, 100.0),
                _drop(mid, I.story_material(region, k), 2, 3, 100.0),
                _drop(mid, I.card(mid), 1, 3, P.BOSS_RATE_CARD),
                _drop(mid, I.PROTECTION_STONE, 1, 1, P.BOSS_RATE_PROTECTION),
                _drop(mid, I.UPGRADE_STONE, 1, 2, P.BOSS_RATE_UPGRADE_STONE)]
        rows += [_drop(mid, I.equipment_id(p, tier, I.VARIANT_NORMAL), 1, 1, P.BOSS_RATE_EQUIPMENT)
                 for p in _gear_parts(k)]
        return rows
    rows = [_coins(mid, level),
            _drop(mid, I.story_material(region, k), 1, 1, P.RATE_STORY_MATERIAL),
            _drop(mid, I.card(mid), 1, 3, P.RATE_CARD),
            _drop(mid, I.HP_POTIONS[potion], 1, 2, P.RATE_HP_POTION),
            _drop(mid, I.MP_POTIONS[potion], 1, 2, P.RATE_MP_POTION),
            _drop(mid, I.ENCHANT_STONES[k % 3], 1, 1, P.RATE_ENCHANT_STONE),
            _drop(mid, I.GEM_SHARD, 1, 2, P.RATE_GEM_SHARD),
            _drop(mid, I.GOLD_NUGGET, 1, 1, P.RATE_GOLD_NUGGET)]
    rows += [_drop(mid, I.equipment_id(p, tier, I.VARIANT_NORMAL), 1, 1, P.RATE_EQUIPMENT)
             for p in _gear_parts(k)]
    return rows


def _dungeon_drops(did, kind, level):
    mid = I.dungeon_monster(did)
    step = did % 100
    if kind == 0:  # boss
        tier = I.tier_for_level(level)
        return [_coins(mid, level, 20.0, 100.0),
                _drop(mid, I.PROTECTION_STONE, 1, 2, 50.0),
                _drop(mid, I.UPGRADE_STONE, 2, 4, 80.0),
                _drop(mid, I.REFINING_STONE, 1, 3, 50.0),
                _drop(mid, I.DEATH_PROTECTION, 1, 1, 20.0),
                _drop(mid, I.SKILL_BOOKS[min(2, did // 2)], 1, 2, 30.0),
                _drop(mid, I.equipment_id(did + 1, tier, I.VARIANT_PREMIUM), 1, 1, 10.0)]
    if kind == 1:  # stone
        n = step + 1
        return [_drop(mid, s, 1, 2 * n, 40.0) for s in I.ENCHANT_STONES] + [
            _drop(mid, I.UPGRADE_STONE, 1, n, 20.0), _drop(mid, I.REFINING_STONE, 1, n, 10.0)]
    if kind == 2:  # coin
        return [_coins(mid, level, 5.0, 100.0), _drop(mid, I.GOLD_NUGGET, 1, 2, 20.0)]
    if kind == 3:  # exp: the clear pays the bonus
        return [_coins(mid, level, 1.0, 50.0), _drop(mid, I.GEM_SHARD, 1, 2, 10.0)]
    if kind == 4:  # pet
        return [_drop(mid, I.PET_FOOD, 1, 3, 60.0), _drop(mid, I.PET_EVOLUTION, 1, 1, 5.0)]
    if kind == 5:  # skill book
        return [_drop(mid, I.SKILL_BOOKS[b], 1, 2, [50.0, 30.0, 20.0][b]) for b in range(step + 1)]
    if kind == 6:  # artifact
        return [_drop(mid, I.ARTIFACT_MATERIAL, 1, 3, 60.0)]
    return [_drop(mid, I.transcendence_material(2 * step), 1, 3, 50.0),  # material
            _drop(mid, I.transcendence_material(2 * step + 1), 1, 3, 30.0)]


def _mine_drops(mid):
    n = I.MINE_MONSTERS.index(mid)
    return [_drop(mid, I.ORES[n], 1, 3, 60.0),
            _drop(mid, I.ORES[n - 1] if n else I.ORES[0], 1, 2, 30.0),
            _drop(mid, I.ENCHANT_STONES[n], 1, 2, 15.0),
            _drop(mid, I.GOLD_NUGGET, 1, 1, 5.0),
            _drop(mid, I.GEM_SHARD, 1, 3, 20.0)]


def drop_rows():
    rows = []
    for mid in I.MINE_MONSTERS:
        rows += _mine_drops(mid)
    for region in range(1, P.REGIONS + 1):
        for k in range(6):
            rows += field_drops(region, k)
    for did, (kind, level) in sorted(I.DUNGEONS.items()):
        rows += _dungeon_drops(did, kind, level)
    return rows
