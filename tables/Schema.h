/*
 * Holds the content tables as macro lists and defines no types itself. QUOMB_TABLES calls a given
 * macro once per table, and that macro pastes the table name onto a list name to walk the columns;
 * RowRecords.h does this first to declare the record structs and then to check them with
 * static_assert. A column's place in its list is also its parameter's place in the record's
 * constructor, so moving an entry changes what positional arguments mean, often without a compile
 * error since nearly all columns are Int. Lists are expanded where they are used, so their order
 * in this header does not matter.
 */
#pragma once

// The content tables, written down once. The accessors (D_*), the row records, the
// copy routines, the asset layout and the content builder's checks are all generated
// from the lists below, so a name, id or kind cannot differ between them.
//
// QUOMB_TABLES(T) lists the tables in factory order:
//   T(factory, table, RowRecord, tableIdHigh, tableIdLow, fieldOrder, uniqueKey)
//   - fieldOrder: COLUMNS when the row record declares its fields in column order,
//     FIELDS when QUOMB_FIELDS_<table> gives a different declaration order.
//   - uniqueKey: the columns whose values together must not repeat in the table, as a
//     parenthesised list of names; () for tables whose keys repeat by design.
//
// QUOMB_COLUMNS_<table>(C) lists a table's columns in stored order:
//   C(kind, column, field, columnIdHigh, columnIdLow)
//   - kind: Int (32-bit signed integer) or Float (32-bit float).
//   - column: the column's name; it is also the CSV header cell and the accessor's
//     f_<column> member.
//   - field: the row record's field for this column.
//
// The ids are fixed: the content asset carries them and the game checks the asset
// against them when it opens it. Never reuse or change an id; give a new column a new
// one.

#define QUOMB_TABLES(T)                                                                            \
  T(0, etc, EtcTable, 0x4CD955EC4DF56C44ULL, 0x654998474641CEFBULL, COLUMNS, ("id"))               \
  T(1, upgrade, UpgradeTable, 0x03C83EFDD0705CFFULL, 0xEE2AC18600E83410ULL, COLUMNS, ("id"))       \
  T(2, monster, MonsterTable, 0xFF37ACD1160CCD33ULL, 0xCCE109206764447AULL, FIELDS, ("id"))        \
  T(3, equipment, EquipmentTable, 0x6011FF1D9BC0623CULL, 0x6F612300E369D282ULL, COLUMNS, ("id"))   \
  T(4, consume, ConsumeTable, 0x3835C3F02274B0F0ULL, 0x0E1F6A31A7C5D95CULL, COLUMNS, ("id"))       \
  T(5, costume, CostumeTable, 0x84824887842F2E4DULL, 0x9F6FB7B332824709ULL, COLUMNS, ("id"))       \
  T(6, drop, DropTable, 0x4ABD30B640E3F27CULL, 0x2E37F12ABB81743FULL, COLUMNS, ())                 \
  T(7, daily, DailyTable, 0x86A0350613EDAF5AULL, 0x1F662F09803976A7ULL, COLUMNS, ("day"))          \
  T(8, enchant, EnchantTable, 0x7254772B582052C8ULL, 0x018C429BDB82F8E9ULL, COLUMNS, ("id"))       \
  T(9, pet, PetTable, 0xC32EB629276C57F0ULL, 0x63DEB424E5A2BC9DULL, COLUMNS, ("level"))            \
  T(10, exp, ExpTable, 0xAE0735A83B1C8905ULL, 0x2E5C2B51995053ADULL, COLUMNS, ("level"))           \
  T(11, quest, QuestTable, 0x89ADD458E4FE922EULL, 0x2D1E608D34D20E58ULL, COLUMNS, ("id"))          \
  T(12, shop, ShopTable, 0xE51CC36A30D459EFULL, 0x514EA7549D8CF5BDULL, COLUMNS, ())                \
  T(13, skillenchant, SkillEnchantTable, 0x8A3AE59F3F127A7DULL, 0x9B547165ACB19A81ULL, COLUMNS,    \
    ("level"))                                                                                     \
  T(14, achievement, AchievementTable, 0x0B2D4FD669AB7917ULL, 0xB48528ED6B9A7F8DULL, COLUMNS,      \
    ("id", "level"))                                                                               \
  T(15, playtime, PlaytimeTable, 0x1854312D4E927CF3ULL, 0x876917C60B91C39AULL, COLUMNS, ("id"))    \
  T(16, transcendence, TranscendenceTable, 0xF153E1DB13DDC44EULL, 0xEFDCD21B5F5FA078ULL, COLUMNS,  \
    ("level"))                                                                                     \
  T(17, package, PackageTable, 0xB23A6DFE6E4BE4CAULL, 0x407CCD0E3554DD23ULL, COLUMNS, ())          \
  T(18, craft, CraftTable, 0x7962907BDAB5F203ULL, 0x04065738B154E8F2ULL, COLUMNS, ("craftItem"))   \
  T(19, skill, SkillTable, 0x773E898572D255EEULL, 0x81C9F76F0ACD54E7ULL, COLUMNS, ("id"))          \
  T(20, extract, ExtractTable, 0xDAF4C1009F454618ULL, 0xFF11B30123378D9DULL, COLUMNS, ("tier"))    \
  T(21, storymain, Story_MainTable, 0x7AB3C060E7215F1EULL, 0x49956B44E7EDB092ULL, COLUMNS, ("id")) \
  T(22, slot, SlotTable, 0xA7FCBE3DFAF081ACULL, 0x8946D4737CF0A6A9ULL, COLUMNS, ())                \
  T(23, eventDrop, EventDropTable, 0x6B66922681129F2DULL, 0x76E5D5BD8C6E775FULL, COLUMNS, ())      \
  T(24, eventItem, EventItemTable, 0xBA7696014C463D68ULL, 0xF25D0F80BDBF7D94ULL, COLUMNS, ())      \
  T(25, map, MapTable, 0xB797A258654DE12BULL, 0x5A676FA3AA01D0D8ULL, COLUMNS, ())                  \
  T(26, guide, GuideTable, 0x8E264D6E3BE29701ULL, 0x75D6B94D9002F0ADULL, COLUMNS, ("id"))

// The record macros turn this list into EtcTable with int32_t members id and price, both zero by
// default, and a constructor taking them in that order. The parameter list is built with a comma
// before each entry and the first comma dropped; with no entries at all the constructor would
// clash with the default one, so a list needs at least one column.
#define QUOMB_COLUMNS_etc(C)                                   \
  C(Int, id, id, 0x52214B120A9B6B1CULL, 0x272435EFE16AD980ULL) \
  C(Int, price, price, 0x9C95142404BEA6D4ULL, 0x98B920A7B526962DULL)

// The kind is pasted as a bare token, so Int becomes QUOMB_VALUE_TYPE_Int and then int32_t. A new
// kind needs its own macros in SchemaSupport.h before a list can use it.
#define QUOMB_COLUMNS_upgrade(C)                                                   \
  C(Int, id, id, 0xA7840C60FDFFF401ULL, 0xD3A0E2A9C7BD319AULL)                     \
  C(Int, rate, rate, 0x47E489A8FB911805ULL, 0x8E310E1B562B4F65ULL)                 \
  C(Int, enchantCount, enchantCount, 0x71A93976F87DA211ULL, 0x1FB100DF85CD2BAAULL) \
  C(Int, price, price, 0x7372849EC94FAE1CULL, 0x0B5FDE7BB0BE525CULL)

// The constructor follows this list, so speed is the seventh argument and type the eighth,
// although the struct declares type before speed. Swapping them in a parenthesised call still
// compiles, because int and float convert to each other: a speed of 0.8 would arrive as type 0 and
// LookOf would then size the monster from the wrong values.
#define QUOMB_COLUMNS_monster(C)                                         \
  C(Int, id, id, 0xF158B90CCEEE55A5ULL, 0x300D15E9BD8D813BULL)           \
  C(Int, lv, lv, 0x31C41E905F70A22FULL, 0x3CE02BC8FE57B8D5ULL)           \
  C(Int, attack, attack, 0x5A2896A7F91A6D1DULL, 0xD0006E0825E4BB9EULL)   \
  C(Int, hp, hp, 0x3C30400E0A4EF4E9ULL, 0x841F0B944B2D0257ULL)           \
  C(Int, hitRate, hitRate, 0xA71FDDEAC002D958ULL, 0x4477E6A7AB3D91EAULL) \
  C(Int, exp, exp, 0x33EB316AC3EE8542ULL, 0xD624F99F885A3B0AULL)         \
  C(Float, speed, speed, 0xB7B3B8F3259D1698ULL, 0xC26F7B3CD45DE457ULL)   \
  C(Int, type, type, 0xD8B580DF8CB5C430ULL, 0xE444480924973E28ULL)

// All eighteen columns are Int, so the compiler cannot notice two swapped arguments. The speed
// here is Int while the monster table's is Float: a kind belongs to one table's column, not to the
// name.
#define QUOMB_COLUMNS_equipment(C)                                             \
  C(Int, id, id, 0x5B5D3DD224F42260ULL, 0xFE8B8715C31C5E4EULL)                 \
  C(Int, tier, tier, 0xF7B4B53FD9B9B979ULL, 0x29A29470AF22D7A3ULL)             \
  C(Int, premium, premium, 0xEECB317CBCFF98DAULL, 0xC1277761E547F547ULL)       \
  C(Int, up, up, 0xE6C3DB3EB04555C8ULL, 0x152510B02AAAD826ULL)                 \
  C(Int, attack, attack, 0x542C516B038CA377ULL, 0x3A6C379BD4F8D458ULL)         \
  C(Int, defense, defense, 0x3A47FC75450C10D3ULL, 0x8778F42416368DCCULL)       \
  C(Int, hitRate, hitRate, 0xB617A39BC294FED9ULL, 0xF15359671D43CDDAULL)       \
  C(Int, hp, hp, 0x5460236345F1485EULL, 0x3609A96F6E08322AULL)                 \
  C(Int, mp, mp, 0xA9FD3A873867940CULL, 0x57455E332E3C9FEEULL)                 \
  C(Int, critRate, critRate, 0xEC760DB69362DCD1ULL, 0xBC9B950B13BC288FULL)     \
  C(Int, critDamage, critDamage, 0x51DDFC7A48C14A1BULL, 0x4E55C1DFA5A0154EULL) \
  C(Int, speed, speed, 0x3B4CAFEC0566C05BULL, 0xCC00C159E726F3B3ULL)           \
  C(Int, jump, jump, 0x6894043CDED9BBF7ULL, 0x3F913232B24E73ECULL)             \
  C(Int, evasion, evasion, 0x605009D6FA14303AULL, 0xB1D8387FB3D14663ULL)       \
  C(Int, damage, damage, 0xA59DB58B4A032D16ULL, 0x878E95F6E65E4E1EULL)         \
  C(Int, exp, exp, 0x6572D4BFB87D73E5ULL, 0x39D09AF34E4477F3ULL)               \
  C(Int, drop, drop, 0xB8CB201186B3192CULL, 0xA5B7D65865F94A52ULL)             \
  C(Int, price, price, 0xD1896E308741EBDAULL, 0x92421864E13261ADULL)

// Names such as id and price recur in other tables, but each table's column carries its own id
// pair. An entry copied from another list therefore needs a new pair.
#define QUOMB_COLUMNS_consume(C)                                       \
  C(Int, id, id, 0x3D72DB029212328CULL, 0x216D837190ACE8A8ULL)         \
  C(Int, amount, amount, 0xEC5097C7830FDB8EULL, 0xE7B0403F81798AE2ULL) \
  C(Int, price, price, 0xFBCCF83392C0CCBEULL, 0xED15A09BC1F397A7ULL)

// A default-constructed CostumeTable holds zero in all seven fields, and its operator== compares
// all seven, so a column added here also takes part in equality.
#define QUOMB_COLUMNS_costume(C)                                                   \
  C(Int, id, id, 0x003830BDE92BD361ULL, 0xC87312F0B3E38C19ULL)                     \
  C(Int, critRate, critRate, 0x2A41ACF00BDF74EEULL, 0xC2F231B19CA2B5DCULL)         \
  C(Int, critDamage, critDamage, 0x743B1DE9E9C3829DULL, 0x49EBF73040CC8AFCULL)     \
  C(Int, exp, exp, 0xEE2A03E0AEA58545ULL, 0xC4C94B99E41DD05FULL)                   \
  C(Int, drop, drop, 0xAF0D51208C382AA9ULL, 0xF0969706FFAF107FULL)                 \
  C(Int, normalDamage, normalDamage, 0xFEAEA61B382E338AULL, 0xA980CFEA20B0A549ULL) \
  C(Int, bossDamage, bossDamage, 0x704B00B14546D208ULL, 0x2C0201EF520CA730ULL)

// The key is (), so one id may span several rows. RowList::Find with a test on id yields just the
// first in stored order; FindAll is needed to get the whole set.
#define QUOMB_COLUMNS_drop(C)                                            \
  C(Int, id, id, 0x41D21AB8E97CF323ULL, 0x6A2B0124FD39E046ULL)           \
  C(Int, itemNum, itemNum, 0x71DA7060E562713EULL, 0x56A86F79B49E0125ULL) \
  C(Int, min, min, 0x7180F73C01C64F62ULL, 0x89B3ABD24B34AA80ULL)         \
  C(Int, max, max, 0x7D5B9C8B7D21790BULL, 0xC9A8362E736D9B5BULL)         \
  C(Float, rate, rate, 0x3DA5131BD7B85190ULL, 0x816120E5B589F084ULL)

// The key is day, written as a string in QUOMB_TABLES. The record macros ignore that argument, so
// renaming the column here without changing the string goes unnoticed when the records are
// compiled.
#define QUOMB_COLUMNS_daily(C)                                     \
  C(Int, day, day, 0x8E9E6A0D60ACDBC5ULL, 0xF826F0526AB8DBBDULL)   \
  C(Int, item, item, 0x260AF66CB901A642ULL, 0x696F93A4447E1B49ULL) \
  C(Int, quantity, quantity, 0xAD884E6C4CD868CEULL, 0x606AC30C4F4C83D2ULL)

// Each field name also becomes a constructor parameter that hides the member, which is why the
// generated assignment reads this->success = success; without the this-> the member would keep its
// zero.
#define QUOMB_COLUMNS_enchant(C)                                                   \
  C(Int, id, id, 0x1A422B54C1865758ULL, 0x089BF84ED5F5E968ULL)                     \
  C(Int, success, success, 0xF05315F2C33F05A9ULL, 0xD258A3257F08C9D6ULL)           \
  C(Int, maintain, maintain, 0x492521EAB013D47EULL, 0x0CB35E7379AF65E3ULL)         \
  C(Int, degrade, degrade, 0x60854FB177E9BBE7ULL, 0x6D3054173D1A9285ULL)           \
  C(Int, enchantCount, enchantCount, 0xFB11E557115C80C3ULL, 0x06AC54DC28C5B75FULL) \
  C(Int, advanceCount, advanceCount, 0x5EE579CA4868EF2BULL, 0x6D692F3136FB4857ULL) \
  C(Int, price, price, 0x65B877A255E02CBEULL, 0x4326CCCC47AD6075ULL)

// Unique levels do not imply sorted or gapless ones. Look a row up by its level value instead of
// using the level as an index into the RowList.
#define QUOMB_COLUMNS_pet(C)                                                 \
  C(Int, level, level, 0x10ED6F5894788B39ULL, 0xBF3C9A8F38B4B06FULL)         \
  C(Int, exp, exp, 0xF5C5FC952AAF160CULL, 0xF8B8C214381ADF22ULL)             \
  C(Int, evolution, evolution, 0xA7B4400C61394EBFULL, 0xAAC066A69D5A04DEULL) \
  C(Int, price, price, 0xF6FE5431E94E46D4ULL, 0x5AF3AD6367D0C5E9ULL)

// The table and its second column are both called exp without clashing: the table name is pasted
// into macro and namespace names, while the column becomes a member of ExpTable. Values are 32-bit
// signed, at most 2147483647, so a sum over levels may need a wider type.
#define QUOMB_COLUMNS_exp(C)                                         \
  C(Int, level, level, 0x3E248A22D15717EBULL, 0x80D29DE0A5F952F1ULL) \
  C(Int, exp, exp, 0x7866C8D7EDC3AD30ULL, 0xC8DFEEED2C8BF3EBULL)

// QuestTable, PlaytimeTable and GuideTable have the same four fields in the same order but are
// distinct types. A row of one cannot be passed as another, though a template that reads the
// fields by name works with all three.
#define QUOMB_COLUMNS_quest(C)                                           \
  C(Int, id, id, 0xBE0A59374AB9C377ULL, 0x814CEDF40A0922B9ULL)           \
  C(Int, require, require, 0x52B91504BFB07D65ULL, 0x293480D7195C9E28ULL) \
  C(Int, item, item, 0xB117B4B1561333A5ULL, 0xF420BDFF38ED5691ULL)       \
  C(Int, quantity, quantity, 0xCC97BC7EA74BF595ULL, 0x0298D2574717E1B7ULL)

// With the key (), neither shopId nor shopId with item is promised to be unique. Code that must
// remember one exact row can hold the RowRef from RefAt instead of searching again by value.
#define QUOMB_COLUMNS_shop(C)                                              \
  C(Int, shopId, shopId, 0xCE28CE7ED159FE05ULL, 0x13170B380E03A4F9ULL)     \
  C(Int, item, item, 0x4B72487A0F7F1658ULL, 0xD84A0D5D605D10BEULL)         \
  C(Int, priceId, priceId, 0x0DB03AE66E9CFE91ULL, 0x8F8B99CEB48C9A44ULL)   \
  C(Int, price, price, 0xE033BFE712DF140BULL, 0xF4F911B78BE7613DULL)       \
  C(Int, quantity, quantity, 0x6E998F2C9F2C8AB5ULL, 0x1ACF33DA99C2AE7BULL) \
  C(Int, limit, limit, 0x09D025C34FA8714BULL, 0x6C71029C4D8189E8ULL)

// The suffix must match the table name in QUOMB_TABLES to the letter. COLUMNS and skillenchant are
// pasted into QUOMB_COLUMNS_skillenchant; a capital E on one side would leave a name that no macro
// defines, and the build would stop.
#define QUOMB_COLUMNS_skillenchant(C)                                \
  C(Int, level, level, 0xCB14170DF9F7E853ULL, 0xB75831F82787E920ULL) \
  C(Int, exp, exp, 0xCC895256A924C12FULL, 0x806B56DD8D15E903ULL)     \
  C(Int, price, price, 0xE3FB1329021ECA36ULL, 0x30D4C18C237A22FDULL)

// The key is id and level together: rows (3, 1) and (3, 2) may both exist, a second (3, 1) may
// not. A search must test both columns, since a test on id alone stops at whichever level is
// stored first.
#define QUOMB_COLUMNS_achievement(C)                                     \
  C(Int, id, id, 0xD98B44825B2FFB61ULL, 0x7753952491EA02F1ULL)           \
  C(Int, level, level, 0x0AF47E05DFDF08CDULL, 0x4AE5C118866206B9ULL)     \
  C(Int, require, require, 0xB22ABBA7AC976F8DULL, 0x0483F46AEB5B7AE4ULL) \
  C(Int, item, item, 0x0C8EAA04713E4E64ULL, 0xD961067DF1286BF7ULL)       \
  C(Int, quantity, quantity, 0xE93B37F20E5E611DULL, 0xACB2ACAE59F2FCF3ULL)

// To declare this record's fields in another order, add a QUOMB_FIELDS_playtime list and put
// FIELDS in its QUOMB_TABLES row. The checks in RowRecords.h then stop the build if an entry is
// lost or changes its kind.
#define QUOMB_COLUMNS_playtime(C)                                        \
  C(Int, id, id, 0x30FF407E4B2BB376ULL, 0x79E6F39C1DF59631ULL)           \
  C(Int, require, require, 0x4BAB18584FB45D41ULL, 0xEB89246008C6594DULL) \
  C(Int, item, item, 0x3549ADCECDD546D7ULL, 0xE9E494EB00F1AE70ULL)       \
  C(Int, quantity, quantity, 0x0B11F6BBD965E894ULL, 0x01192244E5BBE5F1ULL)

// Column and field names differ here: the CSV header says tier0Exp, code reads row.tier0_exp. The
// six exp columns come before the six cost columns, so a tier's cost stands six places after its
// exp: tier2Exp is the fourth column and tier2Cost the tenth. The tiers are separate members, so
// picking one by number takes a switch or a similar mapping.
#define QUOMB_COLUMNS_transcendence(C)                                        \
  C(Int, level, level, 0xA1C400237D449E98ULL, 0x083972AA1E038397ULL)          \
  C(Int, tier0Exp, tier0_exp, 0x5FDF244DA3218102ULL, 0x5D1FE60D54F05026ULL)   \
  C(Int, tier1Exp, tier1_exp, 0x71B3A84524E24F56ULL, 0x5963ABAC71E39238ULL)   \
  C(Int, tier2Exp, tier2_exp, 0x3DA1972AECFBF28AULL, 0x43C5C31187B2636CULL)   \
  C(Int, tier3Exp, tier3_exp, 0xCCACA90D3EEB18B2ULL, 0x25586A21EF88DB5EULL)   \
  C(Int, tier4Exp, tier4_exp, 0x3C4005FFB31B7690ULL, 0x6FCE551B37A54AE3ULL)   \
  C(Int, tier5Exp, tier5_exp, 0x6AC956CCFDAB453FULL, 0xC2DE5CD5F4262E22ULL)   \
  C(Int, tier0Cost, tier0_cost, 0x32D3BA167EA1927BULL, 0x7478D56B2455DFB3ULL) \
  C(Int, tier1Cost, tier1_cost, 0x812DDB79E5E78E23ULL, 0xF556CF6E73D168B7ULL) \
  C(Int, tier2Cost, tier2_cost, 0x87E02BA1B071A8B4ULL, 0x6D383509E22CC97AULL) \
  C(Int, tier3Cost, tier3_cost, 0xA3718BF749388C74ULL, 0x1ECB1F3D4009E459ULL) \
  C(Int, tier4Cost, tier4_cost, 0x55C79F01F1018001ULL, 0x8077D9ACF1397B6AULL) \
  C(Int, tier5Cost, tier5_cost, 0x563CF3583A83F640ULL, 0x880BE0DBF42EB8BDULL)

// One id may own several rows, such as (7, 20, 1) and (7, 21, 5), one per item. For an id with no
// rows FindAll returns an empty vector, while Find returns a null reference that must be tested
// before use.
#define QUOMB_COLUMNS_package(C)                                   \
  C(Int, id, id, 0x2EF3813B4FC2214DULL, 0xA0460E594EBD68B3ULL)     \
  C(Int, item, item, 0x4F906AB512A5A22BULL, 0xE9CFB76A13229CC8ULL) \
  C(Int, quantity, quantity, 0xAAC927D1D4009141ULL, 0xF47C2045116D86D5ULL)

// A craftItem occurs in one row at most, so it has a single recipe. Pair n stands in columns 2n +
// 1 and 2n + 2, which makes item_3 the seventh and quantity_3 the eighth. The pairs are named
// members, not an array, so a seventh pair would also need changes wherever code goes through them
// by name.
#define QUOMB_COLUMNS_craft(C)                                                       \
  C(Int, craftItem, craftItem, 0x195F1CC8903060BDULL, 0x0EF627D3FA6E33FFULL)         \
  C(Int, craftQuantity, craftQuantity, 0x3A08CDB0F75CA9F3ULL, 0x939B5F6AD097170BULL) \
  C(Int, item_1, item_1, 0xE8B86471D1432728ULL, 0x32A21090E1C235CCULL)               \
  C(Int, quantity_1, quantity_1, 0x241B0DB24C146009ULL, 0xC56E79499578E636ULL)       \
  C(Int, item_2, item_2, 0xFB1334DC38EE92B5ULL, 0xA148CAC7E7DFEAEAULL)               \
  C(Int, quantity_2, quantity_2, 0xCC2CC4D91998F7F2ULL, 0xFC55CEFCB0C505FFULL)       \
  C(Int, item_3, item_3, 0xDE3198E77FBDBEA7ULL, 0xE059463DF9D35325ULL)               \
  C(Int, quantity_3, quantity_3, 0x8147FC486519D462ULL, 0xFD22E01A41F53E33ULL)       \
  C(Int, item_4, item_4, 0x14A5E44272B6E420ULL, 0xEFFA7D697AC38D8BULL)               \
  C(Int, quantity_4, quantity_4, 0x6AB3E8A32A23ECA0ULL, 0x656982713075C68BULL)       \
  C(Int, item_5, item_5, 0x4913E15C2F212091ULL, 0x62BAED0991DB67EEULL)               \
  C(Int, quantity_5, quantity_5, 0x34FF1D72324CB3E0ULL, 0x0E3A351E27906110ULL)       \
  C(Int, item_6, item_6, 0xC8A42EF116E944CDULL, 0x145FA65FA6C068B1ULL)               \
  C(Int, quantity_6, quantity_6, 0x1728C7C3D4ABB291ULL, 0xAA53E0CAC0CA2D4CULL)

// The ninth column, cooltime, is the one Float. Comparing it with a double literal can fail for
// the same decimal text: 0.1 stored as float is not equal to 0.1 as double.
#define QUOMB_COLUMNS_skill(C)                                                   \
  C(Int, id, id, 0xBA9FC873B1E91C95ULL, 0xB7F0323C2B14B590ULL)                   \
  C(Int, getLv, getLv, 0x70998BDE493805D4ULL, 0xEE66FB9C380C79E5ULL)             \
  C(Int, mp, mp, 0x108E5D2CF35A9FCFULL, 0x0BFDDE22DE3520AAULL)                   \
  C(Int, mpUp, mpUp, 0x5DDD4A89C643F394ULL, 0x64845BE50A122EEEULL)               \
  C(Int, damage, damage, 0xA1F3EB164A6EA940ULL, 0x579C0F82927DB9C4ULL)           \
  C(Int, damageUp, damageUp, 0x9ACE34CC6611404FULL, 0x135DA8B232133BD0ULL)       \
  C(Int, mobCount, mobCount, 0xFC67E8FD066543E2ULL, 0x197C3106347F58BCULL)       \
  C(Int, attackCount, attackCount, 0xF482AFEECF29B2D3ULL, 0x7C8A8C7A7229D3C5ULL) \
  C(Float, cooltime, cooltime, 0x9ABD5B9AC3A353C2ULL, 0x6F611C515B04888CULL)

// ExtractTable(2, 5, 300) sets tier 2, quantity 5 and cost 300. If the last two entries were
// exchanged, the same call would give cost 5 and quantity 300, and it would still compile.
#define QUOMB_COLUMNS_extract(C)                                           \
  C(Int, tier, tier, 0xA656AFD75D138983ULL, 0x6FEF5C6FA4E937EBULL)         \
  C(Int, quantity, quantity, 0x3FBE4349EA99D369ULL, 0xF395472DA40730B8ULL) \
  C(Int, cost, cost, 0x9061FB9B619C8882ULL, 0xBF7E9C7834E5E550ULL)

// The record is called Story_MainTable although the table is storymain. That works because
// QUOMB_TABLES passes both names; only the table name is used for pasting, as in this list's name
// and the namespace check_storymain.
#define QUOMB_COLUMNS_storymain(C)                                         \
  C(Int, id, id, 0x1F8A12834455F495ULL, 0x390322725692488FULL)             \
  C(Int, map, map, 0xC1AFB35FF3E3138AULL, 0xC245C6C34FC9D145ULL)           \
  C(Int, need, need, 0xB474C0296A11C4BAULL, 0x9F24B02762AC7935ULL)         \
  C(Int, require, require, 0x9FDB1CA0D316BC98ULL, 0x555279035F9F1F16ULL)   \
  C(Int, item, item, 0x107B1D010D34AEB9ULL, 0x26D9F2406542CF83ULL)         \
  C(Int, quantity, quantity, 0x8D439CC6551198DEULL, 0xF7AF305DE667C26DULL) \
  C(Int, character, character, 0x05DB86E807BD7D9BULL, 0xB4F9322E9AC49446ULL)

// No column is declared as a key, so nothing here promises that a value picks out one row. If rows
// are addressed by position, reordering them changes their meaning; RefAt returns null past the
// end, whereas operator[] does no range check.
#define QUOMB_COLUMNS_slot(C)                                                  \
  C(Int, slotBase, slotBase, 0x80C8125AE6E3AE8FULL, 0xCE23B63106962055ULL)     \
  C(Int, slotExpand, slotExpand, 0x1344638BA088A142ULL, 0x3BC048B53D63B174ULL) \
  C(Int, slotCost, slotCost, 0x11A92AD8B65B821AULL, 0x5AC51A8770B839EBULL)

// The kinds run as in the drop table, four Int and then a Float, but the first two names differ.
// Code that reads id and itemNum from a DropTable therefore does not compile with an
// EventDropTable.
#define QUOMB_COLUMNS_eventDrop(C)                                       \
  C(Int, eventId, eventId, 0x7CD6280D1651B66DULL, 0x6A80780668F4A92DULL) \
  C(Int, itemId, itemId, 0x33644ABE463501A7ULL, 0x356207E6D89141C3ULL)   \
  C(Int, min, min, 0xE199873B9BAA09C0ULL, 0xD28A8701C630528FULL)         \
  C(Int, max, max, 0x30C676ED9415A0E1ULL, 0xDD2B5AC6FC918F12ULL)         \
  C(Float, rate, rate, 0x42EB16738AEA1425ULL, 0xF6CCF3127F0B34B9ULL)

// eventItemId and itemId are both int32_t, so mixing them up in a test or a constructor call
// raises no error. The key is (), and several rows may share an eventItemId, each with its own
// min, max and rate.
#define QUOMB_COLUMNS_eventItem(C)                                               \
  C(Int, eventItemId, eventItemId, 0x5A5D0F5C988C6092ULL, 0x139DF65C5A28ABB2ULL) \
  C(Int, itemId, itemId, 0x4BD3212742B6DA19ULL, 0x419CAB1678E60C58ULL)           \
  C(Int, min, min, 0xD531ECF9B6E6DC98ULL, 0x3579AA7046490415ULL)                 \
  C(Int, max, max, 0x1ECFBA17A9FB80A7ULL, 0xF172A78465ACD46DULL)                 \
  C(Float, rate, rate, 0xC1502E23E70C95D3ULL, 0x8FBB91DE09C4EFCBULL)

// A map with several monsters takes one row for each. From rows (1, 101) and (1, 102), FindAll on
// id 1 gives both in that order, while Find gives only the first.
#define QUOMB_COLUMNS_map(C)                                   \
  C(Int, id, id, 0x7FE0317F34285BEFULL, 0xC2C23D8D2CFEA586ULL) \
  C(Int, monster, monster, 0x32A4D14E97F76B26ULL, 0xEC71475DC020D66DULL)

// This is table 26, the last of 27, as the factory numbers start at 0. A further table needs a row
// in QUOMB_TABLES with the next number and fresh ids, a backslash on the row now last, and a
// column list named after it.
#define QUOMB_COLUMNS_guide(C)                                           \
  C(Int, id, id, 0xE747CCBC88ED85DEULL, 0x278BEC6D8C2F7BB5ULL)           \
  C(Int, require, require, 0xD1E157B80C259E88ULL, 0x06D99847DC3ACE48ULL) \
  C(Int, item, item, 0x543D38D6D2491D79ULL, 0x5A9EDBBE82FDD11CULL)       \
  C(Int, quantity, quantity, 0x55A411833917F7C0ULL, 0x39C900598CD7633BULL)

// The monster record keeps the float speed last, after type.
#define QUOMB_FIELDS_monster(F) \
  F(Int, id, id)                \
  F(Int, lv, lv)                \
  F(Int, attack, attack)        \
  F(Int, hp, hp)                \
  F(Int, hitRate, hitRate)      \
  F(Int, exp, exp)              \
  F(Int, type, type)            \
  F(Float, speed, speed)
