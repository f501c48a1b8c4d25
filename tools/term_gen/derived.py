"""The term rows that follow from content rows: item names and descriptions, map
and monster names and skill names, in English and Korean."""

import names as N


def _d5(n):
    return "%05d" % n


def _d4(n):
    return "%04d" % n


def map_name(map_id):
    if map_id == N.START_MAP:
        return N.START_MAP_NAME
    if map_id in N.MINE_MAPS:
        return N.MINE_MAPS[map_id]
    if 10000 <= map_id <= 19999:
        dungeon = map_id - 10000
        (en, ko), _ = N.DUNGEON_KINDS[dungeon // 100]
        step = dungeon % 100 + 1
        return ("%s %d" % (en, step), "%s %d" % (ko, step))
    region, number = map_id // 100, map_id % 100
    if number == 0:
        return N.REGION_TOWNS[region]
    en, ko = N.REGION_FIELDS[region]
    return ("%s %d" % (en, number), "%s %d" % (ko, number))


def monster_name(monster_id):
    if monster_id in N.MINE_MONSTERS:
        return N.MINE_MONSTERS[monster_id]
    if monster_id >= 10000:
        dungeon = monster_id - 10000
        _, (en, ko) = N.DUNGEON_KINDS[dungeon // 100]
        step = dungeon % 100
        return ("%s %s" % (en, N.ROMAN[step]), "%s %s" % (ko, N.ROMAN[step]))
    en, ko, _, _ = N.REGION_MONSTERS[monster_id // 100][monster_id % 100]
    return (en, ko)


def skill_name(skill_id):
    slot, index = skill_id // 1000 - 1, skill_id % 1000
    return N.SKILLS[slot][index]


def _equipment(item_id):
    part = (item_id - 1000000) // 10000
    rest = item_id % 10000
    if part == 12:
        tier, variant = (rest - 5000) // 100, rest % 100
        en, ko = N.ARTIFACTS[variant]
        name = ("%s %s" % (en, N.ROMAN[tier]), "%s %s" % (ko, N.ROMAN[tier]))
        desc = ("An ancient relic that strengthens its bearer.",
                "지닌 자를 강하게 하는 고대의 유물입니다.")
        return name, desc
    tier, variant = (rest % 1000) // 100, rest % 100
    tier_en, tier_ko = N.TIERS[tier]
    part_en, part_ko = N.PARTS[part]
    en, ko = "%s %s" % (tier_en, part_en), "%s %s" % (tier_ko, part_ko)
    if variant == 1:
        en, ko = "%s %s" % (N.PREMIUM[0], en), "%s %s" % (N.PREMIUM[1], ko)
    elif variant == 2:
        en, ko = "Founder's %s" % en, "개척자의 %s" % ko
    level = 6 * tier + 1
    desc = ("Tier %d equipment for adventurers of level %d and up." % (tier, level),
            "레벨 %d 이상의 모험가를 위한 %d 등급 장비입니다." % (level, tier))
    return (en, ko), desc


def _potion(item_id):
    grade = item_id % 100
    hp = item_id // 10000 == 201
    grade_en, grade_ko = N.POTION_GRADES[grade]
    en = ("%s %s Potion" % (grade_en, "HP" if hp else "MP")).strip()
    ko = ("%s %s 물약" % (grade_ko, "체력" if hp else "마나")).strip()
    # The item panel writes the restored amount after the description.
    desc = ("Restores HP:", "체력 회복:") if hp else ("Restores MP:", "마나 회복:")
    return (en, ko), desc


CONSUMABLES = {
    2030000: (("Return Scroll", "귀환 주문서"),
              ("Takes you back to the town of this region.", "이 지역의 마을로 돌아갑니다.")),
    2030001: (("Teleport Scroll", "순간이동 주문서"),
              ("Opens the world map to travel to any map.", "월드맵을 열어 원하는 곳으로 이동합니다.")),
    2040000: (("Supply Box", "보급 상자"),
              ("A box of useful supplies. Open it to see what is inside.",
               "유용한 보급품이 든 상자입니다. 열어서 내용물을 확인하세요.")),
}

MATERIALS = {
    3000000: (("Coin", "코인"), ("The common currency of the realm.", "왕국의 기본 화폐입니다.")),
    3000001: (("Diamond", "다이아"), ("A precious gem used in the shop.", "상점에서 쓰이는 귀한 보석입니다.")),
    3010000: (("Weapon Enchant Stone", "무기 강화석"), ("Used to enchant weapons.", "무기를 강화할 때 사용합니다.")),
    3011000: (("Armor Enchant Stone", "방어구 강화석"), ("Used to enchant armor.", "방어구를 강화할 때 사용합니다.")),
    3012000: (("Accessory Enchant Stone", "장신구 강화석"),
              ("Used to enchant accessories.", "장신구를 강화할 때 사용합니다.")),
    3013000: (("Upgrade Stone", "승급석"), ("Used to upgrade equipment.", "장비를 승급할 때 사용합니다.")),
    3020000: (("Protection Stone", "보호석"),
              ("Keeps an enchant from failing badly.", "강화 실패의 피해를 막아 줍니다.")),
    3030000: (("Refining Stone", "제련석"), ("Used to refine equipment.", "장비를 제련할 때 사용합니다.")),
    3040000: (("Skill Book", "스킬북"), ("Used to enchant skills.", "스킬을 강화할 때 사용합니다.")),
    3040100: (("Advanced Skill Book", "상급 스킬북"), ("Used to enchant skills.", "스킬을 강화할 때 사용합니다.")),
    3040200: (("Master Skill Book", "최상급 스킬북"), ("Used to enchant skills.", "스킬을 강화할 때 사용합니다.")),
    3050000: (("Ancient Fragment", "고대의 파편"), ("Used to grow artifacts.", "유물을 성장시킬 때 사용합니다.")),
    3060000: (("Pet Snack", "펫 간식"), ("Helps your pet grow.", "펫의 성장을 돕습니다.")),
    3060100: (("Evolution Stone", "진화석"), ("Lets your pet evolve.", "펫을 진화시킵니다.")),
    3080000: (("Copper Ore", "구리 광석"), ("A crafting material.", "제작 재료입니다.")),
    3081000: (("Silver Ore", "은 광석"), ("A crafting material.", "제작 재료입니다.")),
    3082000: (("Gold Ore", "금 광석"), ("A crafting material.", "제작 재료입니다.")),
    3110000: (("Guardian Charm", "수호 부적"),
              ("Keeps your experience when you fall.", "쓰러져도 경험치를 잃지 않습니다.")),
    3120000: (("Gold Nugget", "금덩이"), ("Sells for a good price.", "비싼 값에 팔 수 있습니다.")),
    3120001: (("Gem Shard", "보석 조각"), ("Sells for a fair price.", "적당한 값에 팔 수 있습니다.")),
    3120002: (("Soul", "영혼"), ("A currency of the soul shop.", "영혼 상점의 화폐입니다.")),
}


def _consumable(item_id):
    if item_id // 10000 in (201, 202):
        return _potion(item_id)
    if item_id in CONSUMABLES:
        return CONSUMABLES[item_id]
    if 2040001 <= item_id <= 2040099:
        n = item_id - 2040000
        return (("Event Box %s" % N.ROMAN[n - 1], "이벤트 상자 %s" % N.ROMAN[n - 1]),
                ("A box handed out during events.", "이벤트 기간에 얻는 상자입니다."))
    raise KeyError("no name for consumable %d" % item_id)


def _material(item_id):
    if item_id in MATERIALS:
        return MATERIALS[item_id]
    if 3070000 <= item_id <= 3070999:
        tier = (item_id - 3070000) // 100
        en, ko = N.TIERS[tier]
        return (("%s Transcendence Crystal" % en, "%s 초월 결정" % ko),
                ("Used to transcend tier %d equipment." % tier,
                 "%d 등급 장비를 초월할 때 사용합니다." % tier))
    if 3900000 <= item_id <= 3909999:
        monster = (item_id - 3900000) // 100 * 100 + item_id % 100
        en, ko, trophy_en, trophy_ko = N.REGION_MONSTERS[monster // 100][monster % 100]
        return (("%s %s" % (en, trophy_en), "%s %s" % (ko, trophy_ko)),
                ("Needed for the main story.", "메인 스토리에 필요합니다."))
    if 3910000 <= item_id <= 3919999:
        en, ko = monster_name(item_id - 3910000)
        return (("%s Card" % en, "%s 카드" % ko),
                ("Collect cards to raise your experience gain.", "카드를 모으면 경험치 획득량이 오릅니다."))
    raise KeyError("no name for material %d" % item_id)


def item_texts(item_id):
    """((name en, name ko), (description en, description ko))."""
    kind = item_id // 1000000
    if kind == 1:
        return _equipment(item_id)
    if kind == 2:
        return _consumable(item_id)
    return _material(item_id)


def derived_rows(content):
    """Every derived term row, in content order: (key, English, Korean)."""
    rows = []
    for table in ("equipment", "consume", "etc"):
        for item_id in content[table]:
            (name_en, name_ko), (desc_en, desc_ko) = item_texts(item_id)
            rows.append(("Item/item_%s_Name" % _d4(item_id), name_en, name_ko))
            rows.append(("Item/item_%s_Desc" % _d4(item_id), desc_en, desc_ko))
    for map_id in content["map"]:
        en, ko = map_name(map_id)
        rows.append(("Map/map_%s" % _d5(map_id), en, ko))
    for monster_id in content["monster"]:
        en, ko = monster_name(monster_id)
        rows.append(("Monster/monster_%s" % _d5(monster_id), en, ko))
    for skill_id in content["skill"]:
        en, ko = skill_name(skill_id)
        rows.append(("Skill/skill_%s" % _d4(skill_id), en, ko))
    return rows
