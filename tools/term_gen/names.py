"""English and Korean names of the things the content rows number: items, maps,
monsters and skills. The ids follow tools/content_gen/ids.py."""

REGION_TOWNS = {
    1: ("Willow Village", "버드나무 마을"),
    2: ("Port Coral", "산호 항구"),
    3: ("Ember Hold", "잿불 요새"),
    4: ("Frostgate", "서리 관문"),
    5: ("Sandhaven", "모래 안식처"),
    6: ("Skyreach", "하늘 성채"),
}
REGION_FIELDS = {
    1: ("Sunny Meadow", "햇살 초원"),
    2: ("Coral Coast", "산호 해안"),
    3: ("Ashen Valley", "잿빛 계곡"),
    4: ("Frozen Peaks", "얼음 봉우리"),
    5: ("Mirage Desert", "신기루 사막"),
    6: ("Cloud Ruins", "구름 유적"),
}
START_MAP = 113
START_MAP_NAME = ("Beginner's Meadow", "초보자의 초원")

# Region monsters by region, k = 0..5 (k = 5 is the region boss), with the trophy
# each drops for the main story.
REGION_MONSTERS = {
    1: [("Green Slime", "초록 슬라임", "Jelly", "젤리"),
        ("Acorn Sprite", "도토리 요정", "Acorn", "도토리"),
        ("Meadow Rabbit", "들판 토끼", "Tail", "꼬리"),
        ("Thorn Boar", "가시 멧돼지", "Tusk", "엄니"),
        ("Moss Golem", "이끼 골렘", "Moss", "이끼"),
        ("Great Oak Guardian", "거대 참나무 수호자", "Heartwood", "심재")],
    2: [("Shore Crab", "해변 게", "Shell", "껍데기"),
        ("Bubble Fish", "거품 물고기", "Scale", "비늘"),
        ("Sea Gull Raider", "갈매기 약탈자", "Feather", "깃털"),
        ("Coral Lurker", "산호 잠복자", "Coral", "산호"),
        ("Tide Serpent", "조수 뱀", "Fang", "송곳니"),
        ("Kraken Captain", "크라켄 선장", "Ink", "먹물")],
    3: [("Cinder Imp", "불씨 임프", "Cinder", "불씨"),
        ("Ash Wolf", "잿빛 늑대", "Pelt", "가죽"),
        ("Lava Beetle", "용암 딱정벌레", "Carapace", "등딱지"),
        ("Flame Wisp", "불꽃 도깨비불", "Ember", "잿불"),
        ("Obsidian Knight", "흑요석 기사", "Shard", "파편"),
        ("Magma Tyrant", "마그마 폭군", "Core", "핵")],
    4: [("Snow Pup", "눈 강아지", "Fur", "털"),
        ("Ice Bat", "얼음 박쥐", "Wing", "날개"),
        ("Frost Yeti", "서리 예티", "Claw", "발톱"),
        ("Glacier Spirit", "빙하 정령", "Frost", "서리"),
        ("Rime Warden", "서리 파수꾼", "Crest", "문장"),
        ("Winter Wyrm", "겨울 비룡", "Horn", "뿔")],
    5: [("Dune Scorpion", "모래 전갈", "Stinger", "독침"),
        ("Cactus Brute", "선인장 거한", "Needle", "가시"),
        ("Sand Wraith", "모래 망령", "Dust", "먼지"),
        ("Mummy Guard", "미라 경비병", "Bandage", "붕대"),
        ("Sun Jackal", "태양 자칼", "Mane", "갈기"),
        ("Pharaoh of Mirage", "신기루의 파라오", "Scarab", "풍뎅이")],
    6: [("Cloud Sprite", "구름 요정", "Mist", "안개"),
        ("Storm Hawk", "폭풍 매", "Plume", "깃"),
        ("Ruin Sentinel", "유적 파수병", "Gear", "톱니"),
        ("Thunder Drake", "천둥 드레이크", "Spark", "불꽃"),
        ("Sky Paladin", "하늘 성기사", "Sigil", "인장"),
        ("Celestial Dragon", "천상의 용", "Pearl", "여의주")],
}

MINE_MONSTERS = {
    11: ("Copper Rock", "구리 바위"),
    12: ("Silver Rock", "은 바위"),
    13: ("Gold Rock", "금 바위"),
}
MINE_MAPS = {11001: ("Copper Mine", "구리 광산"), 11002: ("Silver Mine", "은 광산"),
             11003: ("Gold Mine", "금 광산")}

# Daily dungeons by kind (id / 100): the map's name and its monster's.
DUNGEON_KINDS = {
    0: (("Boss Lair", "보스의 둥지"), ("Lair Lord", "둥지의 군주")),
    1: (("Stone Quarry", "강화석 채석장"), ("Stone Golem", "돌 골렘")),
    2: (("Coin Vault", "코인 금고"), ("Coin Goblin", "코인 고블린")),
    3: (("Training Hall", "수련의 전당"), ("Training Dummy", "수련 허수아비")),
    4: (("Pet Garden", "펫 정원"), ("Snack Thief", "간식 도둑")),
    5: (("Old Library", "오래된 서고"), ("Book Mimic", "책 미믹")),
    6: (("Relic Tomb", "유물 무덤"), ("Tomb Keeper", "무덤지기")),
    7: (("Material Cave", "재료 동굴"), ("Cave Crawler", "동굴 기어다니는 자")),
}

TIERS = [("Wooden", "나무"), ("Bronze", "청동"), ("Iron", "철"), ("Steel", "강철"),
         ("Silver", "은"), ("Golden", "황금"), ("Mithril", "미스릴"), ("Crystal", "수정"),
         ("Dragon", "용"), ("Celestial", "천상")]
PARTS = {1: ("Sword", "검"), 2: ("Helmet", "투구"), 3: ("Gloves", "장갑"), 4: ("Boots", "장화"),
         5: ("Armor", "갑옷"), 6: ("Shield", "방패"), 7: ("Earring", "귀걸이"), 8: ("Cloak", "망토"),
         9: ("Pendant", "목걸이"), 10: ("Belt", "벨트"), 11: ("Ring", "반지")}
PREMIUM = ("Radiant", "찬란한")
ARTIFACTS = [("Relic of Fury", "분노의 유물"), ("Relic of Fortune", "행운의 유물"),
             ("Relic of Vigor", "활력의 유물")]
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]

POTION_GRADES = [("Small", "소형"), ("", ""), ("Large", "대형"), ("Great", "고급"),
                 ("Grand", "최고급"), ("Royal", "왕실")]

SKILLS = {
    0: [("Slash", "베기"), ("Double Strike", "이중 타격"), ("Whirlwind", "회오리 베기"),
        ("Power Smash", "파워 스매시"), ("Blade Rush", "칼날 돌진"), ("Sky Splitter", "하늘 가르기"),
        ("Storm Edge", "폭풍의 칼날"), ("Final Judgement", "최후의 심판")],
    1: [("Arrow Shot", "화살 쏘기"), ("Twin Arrows", "쌍화살"), ("Piercing Shot", "관통 사격"),
        ("Arrow Rain", "화살비"), ("Wind Arrow", "바람 화살"), ("Eagle Eye", "매의 눈"),
        ("Thunder Volley", "천둥 일제 사격"), ("Starfall Arrow", "별똥별 화살")],
    2: [("Magic Bolt", "마법탄"), ("Fire Ball", "화염구"), ("Ice Lance", "얼음 창"),
        ("Chain Lightning", "연쇄 번개"), ("Meteor", "메테오"), ("Blizzard", "눈보라"),
        ("Arcane Nova", "비전 폭발"), ("Void Collapse", "공허 붕괴")],
}
