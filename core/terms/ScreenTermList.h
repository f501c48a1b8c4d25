/*
 * Holds the screens' term keys as macro lists that produce nothing until a caller supplies the
 * macros X and G. QUOMB_SCREEN_TERM_GROUPS hands each list to G, and the list then calls X once
 * per entry. In ScreenTerms.h the group given to G names the struct, while the group given to X
 * becomes the key's text, so the two must agree. A list left out of QUOMB_SCREEN_TERM_GROUPS
 * yields no constant and no key. That macro's order, not the order of the lists below, is the
 * order of ScreenTerms::AllKeys().
 */
#pragma once

// The terms of the screens built by the scene builders (the start-up screen, the
// online steps' panels, the guards' covers, the interface's windows): one list per
// group, X(Group, name), the key being "Group/name". ScreenTerms.h makes one key
// constant of each entry, and the term lint checks every entry against
// content/terms.csv. Texts the Parts name are fixed terms of LocTermList.h instead.

// One entry a line, laid out by hand, as in LocTermList.h.
// clang-format off
#define QUOMB_SCREEN_TERMS_STARTUP(X) \
  X(Startup, startup_Title) \
  X(Startup, startup_Start)
// Some of these words occur in other groups too, yet the terms stay separate:
// "Button/button_Guest" and "Online/online_Guest" are two keys, each with its own text.
#define QUOMB_SCREEN_TERMS_BUTTON(X) \
  X(Button, button_OK) \
  X(Button, button_Retry) \
  X(Button, button_Quit) \
  X(Button, button_Agree) \
  X(Button, button_Terms) \
  X(Button, button_Privacy) \
  X(Button, button_Guest) \
  X(Button, button_Update) \
  X(Button, button_SignIn) \
  X(Button, button_Cancel)
// Every line but a list's last ends in a backslash. Without one the macro stops early and the next
// X(...) stands as loose code; with one after the last entry, the next #define is drawn into this
// macro.
#define QUOMB_SCREEN_TERMS_ONLINE(X) \
  X(Online, online_Legal) \
  X(Online, online_LegalByHand) \
  X(Online, online_PlayService) \
  X(Online, online_Guest) \
  X(Online, online_ReGameCenter) \
  X(Online, online_AlreadyGameCenter) \
  X(Online, online_ConnectComplete) \
  X(Online, online_ReGuest) \
  X(Online, online_ServerRetry) \
  X(Online, online_Update) \
  X(Online, online_LoadError) \
  X(Online, online_SignInTitle)
// Saving and loading each have a canceled, a faulted and a completed text, whereas deleting has a
// faulted one only.
#define QUOMB_SCREEN_TERMS_TRANSFER(X) \
  X(Transfer, transfer_Uploading) \
  X(Transfer, transfer_SaveCanceled) \
  X(Transfer, transfer_SaveFaulted) \
  X(Transfer, transfer_SaveCompleted) \
  X(Transfer, transfer_LoadCanceled) \
  X(Transfer, transfer_LoadFaulted) \
  X(Transfer, transfer_LoadCompleted) \
  X(Transfer, transfer_DeleteFaulted)
#define QUOMB_SCREEN_TERMS_GUARD(X) \
  X(Guard, guard_Network) \
  X(Guard, guard_Clock)
// Several entries share a word with a group of their own, but the group is part of the key:
// "Menu/menu_Costume" belongs to this list and not to QUOMB_SCREEN_TERMS_COSTUME.
#define QUOMB_SCREEN_TERMS_MENU(X) \
  X(Menu, menu_Open) \
  X(Menu, menu_Close) \
  X(Menu, menu_Settings) \
  X(Menu, menu_Music) \
  X(Menu, menu_Effects) \
  X(Menu, menu_Sleep) \
  X(Menu, menu_Daily) \
  X(Menu, menu_Costume) \
  X(Menu, menu_Card) \
  X(Menu, menu_WorldMap) \
  X(Menu, menu_Rank) \
  X(Menu, menu_Box) \
  X(Menu, menu_Content) \
  X(Menu, menu_Mine) \
  X(Menu, menu_Artifact) \
  X(Menu, menu_Status) \
  X(Menu, menu_Skill) \
  X(Menu, menu_Pet)
// Defined right after the Menu list, but QUOMB_SCREEN_TERM_GROUPS names Rank after WorldMap, so
// these keys follow the WorldMap keys in AllKeys().
#define QUOMB_SCREEN_TERMS_RANK(X) \
  X(Rank, rank_Title) \
  X(Rank, rank_Level) \
  X(Rank, rank_Combat) \
  X(Rank, rank_Loading)
// Entries may begin alike, as setting_CloudSave and setting_CloudSaveAsk do, but a full name may
// stand only once in a group: a second one would declare the same constant twice in one struct and
// fail to compile.
#define QUOMB_SCREEN_TERMS_SETTING(X) \
  X(Setting, setting_AccountId) \
  X(Setting, setting_Copy) \
  X(Setting, setting_LinkOffer) \
  X(Setting, setting_Link) \
  X(Setting, setting_CloudSave) \
  X(Setting, setting_CloudSaveAsk) \
  X(Setting, setting_Upload) \
  X(Setting, setting_Lounge)
#define QUOMB_SCREEN_TERMS_REVIEW(X) \
  X(Review, review_Ask) \
  X(Review, review_Reward) \
  X(Review, review_Go)
#define QUOMB_SCREEN_TERMS_SLEEP(X) \
  X(Sleep, sleep_Title) \
  X(Sleep, sleep_Battery) \
  X(Sleep, sleep_Close)
// A single entry still needs its own list macro, because G takes the name of a list and not an
// entry.
#define QUOMB_SCREEN_TERMS_EXIT(X) \
  X(Exit, exit_Ask)
#define QUOMB_SCREEN_TERMS_EVENT(X) \
  X(Event, event_Banner)
#define QUOMB_SCREEN_TERMS_DAILY(X) \
  X(Daily, daily_Title) \
  X(Daily, daily_Reward)
#define QUOMB_SCREEN_TERMS_PLAYTIME(X) \
  X(Playtime, playtime_Title) \
  X(Playtime, playtime_Open)
// LocTerms has a Costume group as well. The two do not clash, since ScreenTerms::Costume and
// LocTerms::Costume are structs nested in different types.
#define QUOMB_SCREEN_TERMS_COSTUME(X) \
  X(Costume, costume_Buy) \
  X(Costume, costume_BuyAsk) \
  X(Costume, costume_BuyConfirm)
#define QUOMB_SCREEN_TERMS_CARD(X) \
  X(Card, card_Hint)
#define QUOMB_SCREEN_TERMS_ARTIFACT(X) \
  X(Artifact, artifact_Make)
// Shares the prefix "Guide/guide_" with TermKeys::GuideName() and GuideDesc(). Those put a mission
// number after it, as in "Guide/guide_7_Name", so a word such as Title cannot meet one of them.
#define QUOMB_SCREEN_TERMS_GUIDE(X) \
  X(Guide, guide_Title)
// The group is StoryMain although the macro says STORY. The prefix "StoryMain/story_Main_" is also
// that of TermKeys::StoryStep(), which adds two numbers, as in "StoryMain/story_Main_5_1"; a word
// after the prefix keeps these entries apart from the steps.
#define QUOMB_SCREEN_TERMS_STORY(X) \
  X(StoryMain, story_Main_Accept) \
  X(StoryMain, story_Main_Teleport)
// The names start with a small letter and the group with a capital, giving
// "WorldMap/worldMap_Title". The names of the maps themselves come from TermKeys::Map() under
// "Map/map_".
#define QUOMB_SCREEN_TERMS_WORLDMAP(X) \
  X(WorldMap, worldMap_Title) \
  X(WorldMap, worldMap_Teleport) \
  X(WorldMap, worldMap_Scroll)
// Tabs count from 0. Each number needs an entry of its own, because a constant's name is fixed at
// compile time and cannot be put together from a tab index.
#define QUOMB_SCREEN_TERMS_INVENTORY(X) \
  X(Inventory, inventory_Title) \
  X(Inventory, inventory_Tab_0) \
  X(Inventory, inventory_Tab_1) \
  X(Inventory, inventory_Tab_2) \
  X(Inventory, inventory_Tab_3) \
  X(Inventory, inventory_Worn) \
  X(Inventory, inventory_Expand) \
  X(Inventory, inventory_Back) \
  X(Inventory, inventory_ExpandTitle) \
  X(Inventory, inventory_ExpandSize) \
  X(Inventory, inventory_ExpandCost) \
  X(Inventory, inventory_Buy) \
  X(Inventory, inventory_Price) \
  X(Inventory, inventory_Hp) \
  X(Inventory, inventory_Mp)
// Opposite actions are two entries, as Lock and Unlock or Equip and Unequip, so a button that
// changes its meaning has to change its key.
#define QUOMB_SCREEN_TERMS_ITEMBUTTON(X) \
  X(ItemButton, itemButton_Delete) \
  X(ItemButton, itemButton_Sell) \
  X(ItemButton, itemButton_SellAll) \
  X(ItemButton, itemButton_Lock) \
  X(ItemButton, itemButton_Unlock) \
  X(ItemButton, itemButton_Equip) \
  X(ItemButton, itemButton_Unequip) \
  X(ItemButton, itemButton_Enchant) \
  X(ItemButton, itemButton_Upgrade) \
  X(ItemButton, itemButton_Transcendence) \
  X(ItemButton, itemButton_Extract) \
  X(ItemButton, itemButton_Refining) \
  X(ItemButton, itemButton_Sort) \
  X(ItemButton, itemButton_PotionEquip) \
  X(ItemButton, itemButton_PotionUnequip) \
  X(ItemButton, itemButton_Use)
// trade_SellAll and itemButton_SellAll are different terms, so a new text for one leaves the other
// as it was.
#define QUOMB_SCREEN_TERMS_TRADE(X) \
  X(Trade, trade_Sell) \
  X(Trade, trade_SellAsk) \
  X(Trade, trade_SellCount) \
  X(Trade, trade_SellAll) \
  X(Trade, trade_Extract) \
  X(Trade, trade_ExtractAsk) \
  X(Trade, trade_Delete) \
  X(Trade, trade_DeleteAsk) \
  X(Trade, trade_DeleteCount) \
  X(Trade, trade_Back) \
  X(Trade, trade_BoxTitle) \
  X(Trade, trade_BoxOne) \
  X(Trade, trade_BoxTen) \
  X(Trade, trade_RewardTitle)
#define QUOMB_SCREEN_TERMS_CURRENCY(X) \
  X(Currency, currency_Lv) \
  X(Currency, currency_Combat)

#define QUOMB_SCREEN_TERMS_CONTENT(X) \
  X(Content, content_Title) \
  X(Content, content_Tab_0) \
  X(Content, content_Tab_1) \
  X(Content, content_Tab_2) \
  X(Content, content_Tab_3) \
  X(Content, content_Tab_4) \
  X(Content, content_Tab_5) \
  X(Content, content_Tab_6) \
  X(Content, content_Tab_7) \
  X(Content, content_Level) \
  X(Content, content_Lock) \
  X(Content, content_Seconds) \
  X(Content, content_ResetAsk) \
  X(Content, content_ResetConfirm) \
  X(Content, content_Exit)
#define QUOMB_SCREEN_TERMS_MINE(X) \
  X(Mine, mine_Title) \
  X(Mine, mine_Enter) \
  X(Mine, mine_Drops)
// Thirteen tabs, 0 to 12, with unpadded numbers: the key is "Craft/craft_Tab_3", not
// "craft_Tab_03".
#define QUOMB_SCREEN_TERMS_CRAFT(X) \
  X(Craft, craft_Title) \
  X(Craft, craft_Tab_0) \
  X(Craft, craft_Tab_1) \
  X(Craft, craft_Tab_2) \
  X(Craft, craft_Tab_3) \
  X(Craft, craft_Tab_4) \
  X(Craft, craft_Tab_5) \
  X(Craft, craft_Tab_6) \
  X(Craft, craft_Tab_7) \
  X(Craft, craft_Tab_8) \
  X(Craft, craft_Tab_9) \
  X(Craft, craft_Tab_10) \
  X(Craft, craft_Tab_11) \
  X(Craft, craft_Tab_12) \
  X(Craft, craft_Count) \
  X(Craft, craft_Craft)
// The result lines of upgrading, enchanting and the like are not here. They are message keys,
// listed by TermRegistry::GrowthResults().
#define QUOMB_SCREEN_TERMS_GROWTH(X) \
  X(Growth, growth_UpgradeTitle) \
  X(Growth, growth_EnchantTitle) \
  X(Growth, growth_TranscendenceTitle) \
  X(Growth, growth_RefiningTitle) \
  X(Growth, growth_ResultTitle) \
  X(Growth, growth_Stones) \
  X(Growth, growth_Protection) \
  X(Growth, growth_Protect) \
  X(Growth, growth_Cost) \
  X(Growth, growth_Upgrade) \
  X(Growth, growth_Enchant) \
  X(Growth, growth_Transcend) \
  X(Growth, growth_Refine) \
  X(Growth, growth_Back) \
  X(Growth, growth_Close) \
  X(Growth, growth_OpenTranscendence) \
  X(Growth, growth_SkillTitle) \
  X(Growth, growth_SkillBooks) \
  X(Growth, growth_SkillConfirm)
#define QUOMB_SCREEN_TERMS_FIELDWINDOW(X) \
  X(FieldWindow, fieldWindow_SkillSelect) \
  X(FieldWindow, fieldWindow_Select) \
  X(FieldWindow, fieldWindow_PetNone) \
  X(FieldWindow, fieldWindow_PetDamage) \
  X(FieldWindow, fieldWindow_PetPrice) \
  X(FieldWindow, fieldWindow_PetAutoHp) \
  X(FieldWindow, fieldWindow_PetAutoMp)
// Only the windows' own texts. Product names and package limits have the prefixes
// "Product/product_" and "Package/package_Limit_", and TermRegistry.cpp expands those.
#define QUOMB_SCREEN_TERMS_STORE(X) \
  X(Store, store_TestTitle) \
  X(Store, store_TestNote) \
  X(Store, store_Approve) \
  X(Store, store_Wait) \
  X(Store, store_Buy) \
  X(Store, store_BuyAsk) \
  X(Store, store_Close) \
  X(Store, store_ShopTitle) \
  X(Store, store_Count) \
  X(Store, store_FirstTitle) \
  X(Store, store_FirstClaim) \
  X(Store, store_FirstToStore) \
  X(Store, store_PackageTitle) \
  X(Store, store_OfferEnds) \
  X(Store, store_OfferSee) \
  X(Store, store_Ad) \
  X(Store, store_Double)
// The names begin with ad_ while the group is Ads, so a key reads "Ads/ad_Done". Nothing derives
// the prefix from the group; both are spelled out in each entry.
#define QUOMB_SCREEN_TERMS_ADS(X) \
  X(Ads, ad_StandIn) \
  X(Ads, ad_Countdown) \
  X(Ads, ad_Done) \
  X(Ads, ad_Close)

// G(Group, list macro), one entry per group.
#define QUOMB_SCREEN_TERM_GROUPS(G) \
  G(Startup, QUOMB_SCREEN_TERMS_STARTUP) \
  G(Button, QUOMB_SCREEN_TERMS_BUTTON) \
  G(Online, QUOMB_SCREEN_TERMS_ONLINE) \
  G(Transfer, QUOMB_SCREEN_TERMS_TRANSFER) \
  G(Guard, QUOMB_SCREEN_TERMS_GUARD) \
  G(Menu, QUOMB_SCREEN_TERMS_MENU) \
  G(Daily, QUOMB_SCREEN_TERMS_DAILY) \
  G(Playtime, QUOMB_SCREEN_TERMS_PLAYTIME) \
  G(Costume, QUOMB_SCREEN_TERMS_COSTUME) \
  G(Card, QUOMB_SCREEN_TERMS_CARD) \
  G(Artifact, QUOMB_SCREEN_TERMS_ARTIFACT) \
  G(Guide, QUOMB_SCREEN_TERMS_GUIDE) \
  G(StoryMain, QUOMB_SCREEN_TERMS_STORY) \
  G(WorldMap, QUOMB_SCREEN_TERMS_WORLDMAP) \
  G(Rank, QUOMB_SCREEN_TERMS_RANK) \
  G(Setting, QUOMB_SCREEN_TERMS_SETTING) \
  G(Review, QUOMB_SCREEN_TERMS_REVIEW) \
  G(Sleep, QUOMB_SCREEN_TERMS_SLEEP) \
  G(Exit, QUOMB_SCREEN_TERMS_EXIT) \
  G(Event, QUOMB_SCREEN_TERMS_EVENT) \
  G(Inventory, QUOMB_SCREEN_TERMS_INVENTORY) \
  G(ItemButton, QUOMB_SCREEN_TERMS_ITEMBUTTON) \
  G(Trade, QUOMB_SCREEN_TERMS_TRADE) \
  G(Currency, QUOMB_SCREEN_TERMS_CURRENCY) \
  G(Content, QUOMB_SCREEN_TERMS_CONTENT) \
  G(Mine, QUOMB_SCREEN_TERMS_MINE) \
  G(Craft, QUOMB_SCREEN_TERMS_CRAFT) \
  G(Growth, QUOMB_SCREEN_TERMS_GROWTH) \
  G(FieldWindow, QUOMB_SCREEN_TERMS_FIELDWINDOW) \
  G(Store, QUOMB_SCREEN_TERMS_STORE) \
  G(Ads, QUOMB_SCREEN_TERMS_ADS)
// clang-format on
