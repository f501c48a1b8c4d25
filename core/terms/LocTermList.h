/*
 * The lists produce nothing by themselves: whoever includes them passes a macro as X, and each
 * entry becomes one use of it. QUOMB_TERM_GROUPS does the same one level up, handing G a group's
 * name with the name of its list, which G can in turn call with an X of its own. One set of
 * entries can thus yield declarations, tables or checks that stay in step. Lines are joined before
 * comments are removed, so a // comment inside a list would swallow all entries after it.
 */
#pragma once

// The fixed terms of the game, one list per group: X(Group, getter). The getter's
// name is the part of the key behind the slash and the group the part before it,
// so the key is "Group/getter". LocTerms.h makes one getter of each entry, and the
// term lint checks every entry against content/terms.csv.

// One entry a line, laid out by hand: clang-format 14 rewraps these lists anew on
// every run, and an entry added or taken away stays one line of the diff.
// clang-format off
#define QUOMB_TERMS_ACHIEVE(X) \
  X(Achieve, achieve_Text_0) \
  X(Achieve, achieve_Text_1) \
  X(Achieve, achieve_Title)
// For example, the first entry stands for the key "Auto/auto_Full_Text".
#define QUOMB_TERMS_AUTO(X) \
  X(Auto, auto_Full_Text) \
  X(Auto, auto_Text)
// The last entry of a list carries no backslash; with one, the next line would become part of this
// macro. An entry added at the end therefore needs a backslash on the line before it.
#define QUOMB_TERMS_CARD(X) \
  X(Card, card_Text_0)
#define QUOMB_TERMS_CLOUD(X) \
  X(Cloud, cloud_Check_0) \
  X(Cloud, cloud_Check_1)
#define QUOMB_TERMS_CONTENT(X) \
  X(Content, content_Enter) \
  X(Content, content_EnterAd) \
  X(Content, content_EnterEnd) \
  X(Content, content_EnterReset) \
  X(Content, content_Remaining)
#define QUOMB_TERMS_CONTROL(X) \
  X(Control, control_Auto) \
  X(Control, control_Jump) \
  X(Control, control_TeleportDown) \
  X(Control, control_TeleportUp)
// The bare `costume` is a full entry with the key "Costume/costume"; group and getter differ only
// in case. Spelling counts as well: a getter's name is its key, so costume_Equiped can change only
// together with its row in terms.csv and the code that calls it.
#define QUOMB_TERMS_COSTUME(X) \
  X(Costume, costume) \
  X(Costume, costume_Basic) \
  X(Costume, costume_BossDamage) \
  X(Costume, costume_CritDamage) \
  X(Costume, costume_CritRate) \
  X(Costume, costume_Drop) \
  X(Costume, costume_Equip) \
  X(Costume, costume_Equiped) \
  X(Costume, costume_Exp) \
  X(Costume, costume_NormalDamage) \
  X(Costume, costume_Set_3) \
  X(Costume, costume_Set_4) \
  X(Costume, costume_Set_5)
#define QUOMB_TERMS_DAMAGE(X) \
  X(Damage, damage_Miss)
#define QUOMB_TERMS_ENCHANT(X) \
  X(Enchant, enchant_Degrade) \
  X(Enchant, enchant_Maintain) \
  X(Enchant, enchant_Success)
#define QUOMB_TERMS_GAMEOVER(X) \
  X(GameOver, gameOver_Recall) \
  X(GameOver, gameOver_Text)
// Many endings here return in the Status and Reinforce lists, yet they are separate terms:
// "ItemPanel/itemPanel_Attack" and "Status/status_Attack" are translated independently.
#define QUOMB_TERMS_ITEMPANEL(X) \
  X(ItemPanel, itemPanel_Attack) \
  X(ItemPanel, itemPanel_CritDamage) \
  X(ItemPanel, itemPanel_CritRate) \
  X(ItemPanel, itemPanel_Damage) \
  X(ItemPanel, itemPanel_Defense) \
  X(ItemPanel, itemPanel_Drop) \
  X(ItemPanel, itemPanel_Evasion) \
  X(ItemPanel, itemPanel_Exp) \
  X(ItemPanel, itemPanel_HitRate) \
  X(ItemPanel, itemPanel_Jump) \
  X(ItemPanel, itemPanel_Speed) \
  X(ItemPanel, itemPanel_Tier)
#define QUOMB_TERMS_MENU(X) \
  X(Menu, menu_ChatServer) \
  X(Menu, menu_Lounge)
#define QUOMB_TERMS_PET(X) \
  X(Pet, pet_Evo) \
  X(Pet, pet_Growth)
#define QUOMB_TERMS_PLAYTIME(X) \
  X(Playtime, playtime_Min) \
  X(Playtime, playtime_Time)
// The numbers are just part of the names. X receives no index, so code that starts from a number
// has to build the key or pick the getter itself.
#define QUOMB_TERMS_PROCESS(X) \
  X(Process, process_0) \
  X(Process, process_1) \
  X(Process, process_2) \
  X(Process, process_3) \
  X(Process, process_4) \
  X(Process, process_5) \
  X(Process, process_6) \
  X(Process, process_7) \
  X(Process, process_8) \
  X(Process, process_9) \
  X(Process, process_10)
#define QUOMB_TERMS_QUEST(X) \
  X(Quest, quest_Back) \
  X(Quest, quest_Clear) \
  X(Quest, quest_Get) \
  X(Quest, quest_Reward) \
  X(Quest, quest_Title)
#define QUOMB_TERMS_RANK(X) \
  X(Rank, rank_FinalDamage) \
  X(Rank, rank_Rank)
#define QUOMB_TERMS_REINFORCE(X) \
  X(Reinforce, reinforce_Attack) \
  X(Reinforce, reinforce_Defense) \
  X(Reinforce, reinforce_Enchant) \
  X(Reinforce, reinforce_Grade) \
  X(Reinforce, reinforce_HitRate) \
  X(Reinforce, reinforce_Random) \
  X(Reinforce, reinforce_Transcendence)
// shop_Button_Mileage and shop_Mileage are two terms, and changing one leaves the other as it is.
#define QUOMB_TERMS_SHOP(X) \
  X(Shop, shop_AdLoading) \
  X(Shop, shop_Button_Cash) \
  X(Shop, shop_Button_Coin) \
  X(Shop, shop_Button_Costume) \
  X(Shop, shop_Button_Craft) \
  X(Shop, shop_Button_EquipmentRandom) \
  X(Shop, shop_Button_Inventory) \
  X(Shop, shop_Button_Limit) \
  X(Shop, shop_Button_Mileage) \
  X(Shop, shop_Button_Normal) \
  X(Shop, shop_Button_Package) \
  X(Shop, shop_Button_Pet) \
  X(Shop, shop_Button_Potion) \
  X(Shop, shop_Mileage) \
  X(Shop, shop_SoldOut)
#define QUOMB_TERMS_SKILL(X) \
  X(Skill, skill_CoolTime) \
  X(Skill, skill_Damage) \
  X(Skill, skill_DamageCount) \
  X(Skill, skill_Get) \
  X(Skill, skill_Level_Current) \
  X(Skill, skill_Level_Next) \
  X(Skill, skill_MonsterCount) \
  X(Skill, skill_Req)
#define QUOMB_TERMS_STATUS(X) \
  X(Status, status_Attack) \
  X(Status, status_BossDamage) \
  X(Status, status_CritDamage) \
  X(Status, status_CritRate) \
  X(Status, status_Damage) \
  X(Status, status_Defense) \
  X(Status, status_Drop) \
  X(Status, status_Evasion) \
  X(Status, status_Exp) \
  X(Status, status_FinalDamage) \
  X(Status, status_HitRate) \
  X(Status, status_Jump) \
  X(Status, status_NormalDamage) \
  X(Status, status_Speed)
// Here the getters begin with story_Main while the group is StoryMain, so neither can be worked
// out from the other. This is why X takes both parts.
#define QUOMB_TERMS_STORYMAIN(X) \
  X(StoryMain, story_Main_Clear) \
  X(StoryMain, story_Main_Collect) \
  X(StoryMain, story_Main_Hunt) \
  X(StoryMain, story_Main_Ready) \
  X(StoryMain, story_Main_Start) \
  X(StoryMain, story_Main_TouchMove)
#define QUOMB_TERMS_TRANSCENDENCE(X) \
  X(Transcendence, transcendence_Rate)
// A new group needs a list like this one and also a G line below; without that line, code that
// walks the groups never reaches its terms.
#define QUOMB_TERMS_UPGRADE(X) \
  X(Upgrade, upgrade) \
  X(Upgrade, upgrade_Change) \
  X(Upgrade, upgrade_Rate)

// G(Group, list macro), one entry per group.
#define QUOMB_TERM_GROUPS(G) \
  G(Achieve, QUOMB_TERMS_ACHIEVE) \
  G(Auto, QUOMB_TERMS_AUTO) \
  G(Card, QUOMB_TERMS_CARD) \
  G(Cloud, QUOMB_TERMS_CLOUD) \
  G(Content, QUOMB_TERMS_CONTENT) \
  G(Control, QUOMB_TERMS_CONTROL) \
  G(Costume, QUOMB_TERMS_COSTUME) \
  G(Damage, QUOMB_TERMS_DAMAGE) \
  G(Enchant, QUOMB_TERMS_ENCHANT) \
  G(GameOver, QUOMB_TERMS_GAMEOVER) \
  G(ItemPanel, QUOMB_TERMS_ITEMPANEL) \
  G(Menu, QUOMB_TERMS_MENU) \
  G(Pet, QUOMB_TERMS_PET) \
  G(Playtime, QUOMB_TERMS_PLAYTIME) \
  G(Process, QUOMB_TERMS_PROCESS) \
  G(Quest, QUOMB_TERMS_QUEST) \
  G(Rank, QUOMB_TERMS_RANK) \
  G(Reinforce, QUOMB_TERMS_REINFORCE) \
  G(Shop, QUOMB_TERMS_SHOP) \
  G(Skill, QUOMB_TERMS_SKILL) \
  G(Status, QUOMB_TERMS_STATUS) \
  G(StoryMain, QUOMB_TERMS_STORYMAIN) \
  G(Transcendence, QUOMB_TERMS_TRANSCENDENCE) \
  G(Upgrade, QUOMB_TERMS_UPGRADE)
// clang-format on
