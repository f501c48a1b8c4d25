"""First-pass balance parameters of the content.

Every curve of the generated tables is written in terms of these names, so tuning the
game means changing a number here and running generate.py again. The CSVs it writes are
the source of truth; this file only explains where their numbers came from.
"""

# --- World layout -------------------------------------------------------------------
REGIONS = 6
# Field maps per region: region r has maps r*100+1 .. r*100+n. Region 1 has one more
# than the others: map 113 is the meadow where a new character starts.
FIELD_MAPS = {1: 13, 2: 11, 3: 11, 4: 11, 5: 11, 6: 11}
START_MAP = 113
# Level of monster r*100+k inside its region: 10*(r-1) + offset[k]. k = 5 is the
# region boss.
MONSTER_LEVEL_OFFSETS = [1, 3, 5, 7, 9, 10]
REGION_BOSS_INDEX = 5

# --- Experience -----------------------------------------------------------------------
# A monster of level L gives round(MOB_EXP_BASE + MOB_EXP_PER_LEVEL * L).
MOB_EXP_BASE = 2.0
MOB_EXP_PER_LEVEL = 0.5
# Leaving level L takes KILLS_BASE * KILLS_GROWTH^(L-1) kills of same-level monsters.
KILLS_BASE = 10.0
KILLS_GROWTH = 1.09
BOSS_EXP_MULT = 10  # region bosses
DUNGEON_BOSS_EXP_MULT = 20

# --- Monster strength -----------------------------------------------------------------
# Hits of the basic skill (100 %, one hit) that a normal monster takes from a
# same-level character wearing untuned gear of the matching tier.
MOB_HP_HITS = 4.0
# Share of a same-level character's maximum HP that one touch takes after defence.
MOB_TOUCH_HP_SHARE = 0.04
# Monster hit rate as a share of the same-level character's hit rate (below 1: the
# character always hits monsters of its level).
MOB_HIT_SHARE = 0.9
MOB_SPEEDS = [0.8, 1.0, 0.9, 1.2, 1.1, 0.6]  # by k; the boss walks slowly
REGION_BOSS_HP_MULT = 15.0
REGION_BOSS_ATTACK_MULT = 1.5
DUNGEON_BOSS_HP_MULT = 25.0
DUNGEON_BOSS_ATTACK_MULT = 1.3
DUNGEON_BOSS_SPEED = 0.5
DUNGEON_MOB_SPEED = 1.0
MINE_HP_MULT = 3.0  # ore rocks stand still and take longer to break
MINE_LEVELS = {11: 15, 12: 35, 13: 55}

# --- Equipment ------------------------------------------------------------------------
TIERS = 10
# Main stats of an item of tier t are base * TIER_GROWTH^t.
TIER_GROWTH = 1.7
# Premium (random-box) items have their main stats multiplied by this.
PREMIUM_MULT = 1.25
# Enchant step `up` = max(4, round(main stat * UP_SHARE)); at least 4 so that the
# upgrade options on attack, defence, hit rate, HP and MP are never 0.
UP_SHARE = 0.05
UP_MIN = 4
SELL_PRICE_BASE = 100
SELL_PRICE_GROWTH = 1.8
PREMIUM_SELL_MULT = 2
ARTIFACT_TIERS = 5
ARTIFACT_VARIANTS = 3

# --- Coins ----------------------------------------------------------------------------
# Coins per kill of a level-L monster: COIN_BASE + COIN_PER_LEVEL * L^COIN_POWER,
# spread by +-COIN_SPREAD.
COIN_BASE = 10.0
COIN_PER_LEVEL = 4.0
COIN_POWER = 1.3
COIN_SPREAD = 0.2

# --- Drop rates (percent) -------------------------------------------------------------
RATE_COIN = 70.0
RATE_STORY_MATERIAL = 25.0
RATE_CARD = 2.0
RATE_EQUIPMENT = 1.5
RATE_HP_POTION = 3.0
RATE_MP_POTION = 2.0
RATE_ENCHANT_STONE = 2.0
RATE_GEM_SHARD = 3.0
RATE_GOLD_NUGGET = 1.0
BOSS_RATE_EQUIPMENT = 20.0
BOSS_RATE_PROTECTION = 10.0
BOSS_RATE_UPGRADE_STONE = 20.0
BOSS_RATE_CARD = 20.0
EVENT_BOX_DROP_RATE = 3.0

# --- Growth costs ---------------------------------------------------------------------
UPGRADE_RATES = [80, 60, 40, 25, 15]  # by grade 0..4
UPGRADE_STONES = [1, 2, 3, 4, 5]  # per tier step
UPGRADE_PRICE_BASE = 2000  # coins per tier step at grade 0, doubling per grade
ENCHANT_SUCCESS_START = 100  # percent at target level 1
ENCHANT_SUCCESS_STEP = 5  # lost per level
ENCHANT_SUCCESS_MIN = 5
ENCHANT_SAFE_LEVELS = 5  # levels 1..5 never drop
ENCHANT_DEGRADE_STEP = 3  # percent of drop added per level above the safe ones
ENCHANT_DEGRADE_MAX = 40
ENCHANT_PRICE_BASE = 300  # coins per tier step per target level
TRANSCENDENCE_EXP_PER_LEVEL = 10
TRANSCENDENCE_EXP_PER_TIER = 5
TRANSCENDENCE_COST_BASE = 10000
EXTRACT_QUANTITY_BASE = 3
EXTRACT_COST_BASE = 1000
SKILL_BOOKS_BASE = 1
SKILL_ENCHANT_PRICE_BASE = 2000
SKILL_ENCHANT_PRICE_POWER = 1.6
PET_FOOD_BASE = 5
PET_FOOD_STEP = 3
PET_EVOLUTION_PER_STAGE = 2
PET_PRICE_BASE = 5000
PET_PRICE_POWER = 1.5

# --- Inventory ------------------------------------------------------------------------
SLOT_BASE = 40
SLOT_EXPAND = 5
SLOT_COST = 100  # cash for the first expansion; the n-th costs n times this

# --- Main story -----------------------------------------------------------------------
# Step s of chapter c: a hunt of monster k needs (HUNT_BASE + HUNT_STEP*k) kills, a
# collection of material k needs (COLLECT_BASE + COLLECT_STEP*k) pieces, both times
# STORY_CHAPTER_GROWTH^(c-1); the region boss (k = 5) needs fixed counts.
STORY_HUNT_BASE = 10
STORY_HUNT_STEP = 5
STORY_COLLECT_BASE = 5
STORY_COLLECT_STEP = 2
STORY_CHAPTER_GROWTH = 1.5
STORY_BOSS_HUNT = 3
STORY_BOSS_COLLECT = 10
