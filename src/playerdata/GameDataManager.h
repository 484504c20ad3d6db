#pragma once
// The one owner of the data tables and of the player's whole persistent state. Every screen, the game
// flow and the entity-world bridge read and change the player's state only through it; each setter
// stores its value and saves it at once under its key of the save-key table.
//
// Areas and their sources:
//   GameDataManager.cpp          lifecycle, creation order
//   GameDataManager_Tables.cpp   the 31 tables and the row lookups
//   GameDataManager_Save.cpp     save keys, record texts, the load step
//   GameDataManager_Text.cpp     texts, language, daily notice
//   GameDataManager_Goods.cpp    currencies, characters, pets, settings, day counters, account
//   GameDataManager_Weapon.cpp   weapon levels, grades, unlocks
//   GameDataManager_Equip.cpp    owned equipment
//   GameDataManager_Stat.cpp     player stats, equipment bonuses, combat power
//   GameDataManager_Stage.cpp    stage records
//   GameDataManager_Reward.cpp   rewards, free products, recommended packages, purchase records
//   GameDataManager_LevelUp.cpp  level-up choices and battle skill lists
//   GameDataManager_Battle.cpp, GameDataManager_Missions.cpp, GameDataManager_ServerData.cpp
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "framework/LoginType.h"
#include "framework/MonoSingletonDontDestory.h"
#include "playerdata/CooldownTimerRecord.h"
#include "playerdata/LevelUpChoice.h"
#include "playerdata/OwnedEquipRecord.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/LoginPackageAmounts.h"
#include "playerdata/PlayerSaveStore.h"
#include "playerdata/ProductBonusAmounts.h"
#include "playerdata/StageClearRecord.h"
#include "playerdata/StageRewardEntry.h"
#include "playerdata/StageRunRecord.h"
#include "tables/AllTables.h"
#include "tables/DataTable.h"

namespace engine {
class IoError;
}
class CDataNetPlayerLogin;
class MissionProgressBook;
class NetPackageRecord;
class NetRecommendPackageRecord;
enum class PlayerDataSection : std::int32_t;

// Stat bonuses by stat; absent when it would be empty.
using StatMap = std::optional<std::map<StatType, float>>;

// What the device reports for the default frame-rate choice (graphics memory in MB, GPU compute
// sub-group size). The engine has no query for these; the defaults stand for a modest device.
struct DeviceGraphicsInfo {
    int GraphicsMemoryMB = 0;
    int ComputeSubGroupSize = 0;
};

class GameDataManager : public MonoSingletonDontDestory<GameDataManager> {
public:
    GameDataManager();
    ~GameDataManager() override;

    // --- lifecycle (creation handler) ---
    void Awake() override;

    // --- data tables ---
    Ostra79::DataTable<Ostra79::TablePlayer> TablePlayer;
    Ostra79::DataTable<Ostra79::TablePet> TablePet;
    Ostra79::DataTable<Ostra79::TableStage> TableStage;
    Ostra79::DataTable<Ostra79::TableSpawnPeriod> TableSpawnPeriod;
    Ostra79::DataTable<Ostra79::TableEnemy> TableEnemy;
    Ostra79::DataTable<Ostra79::TableItem> TableItem;
    Ostra79::DataTable<Ostra79::TableReward> TableReward;
    Ostra79::DataTable<Ostra79::TableProduct> TableProduct;
    Ostra79::DataTable<Ostra79::TableProductBonus> TableProductBonus;
    Ostra79::DataTable<Ostra79::TableEquipment> TableEquipment;
    Ostra79::DataTable<Ostra79::TableEquipmentSpcStat> TableEquipmentSpcStat;
    Ostra79::DataTable<Ostra79::TableWeapon> TableWeapon;
    Ostra79::DataTable<Ostra79::TableWeaponSkill> TableWeaponSkill;
    Ostra79::DataTable<Ostra79::TableActiveSkill> TableActiveSkill;
    Ostra79::DataTable<Ostra79::TablePassiveSkill> TablePassiveSkill;
    Ostra79::DataTable<Ostra79::TablePetSkill> TablePetSkill;
    Ostra79::DataTable<Ostra79::TableLevel> TableLevel;
    Ostra79::DataTable<Ostra79::TableAttendance> TableAttendance;
    Ostra79::DataTable<Ostra79::TableMission> TableMission;
    Ostra79::DataTable<Ostra79::TableMissionPointReward> TableMissionPointReward;
    Ostra79::DataTable<Ostra79::TableMigration> TableMigration;
    Ostra79::DataTable<Ostra79::TableSaveKey> TableSaveKey;
    Ostra79::DataTable<Ostra79::TableTxt_EN> TableTxt_EN;
    Ostra79::DataTable<Ostra79::TableTxt_KR> TableTxt_KR;
    Ostra79::DataTable<Ostra79::TableTxt_JP> TableTxt_JP;
    Ostra79::DataTable<Ostra79::TableTxt_AR> TableTxt_AR;
    Ostra79::DataTable<Ostra79::TableTxt_TH> TableTxt_TH;
    Ostra79::DataTable<Ostra79::TableTxt_VI> TableTxt_VI;
    Ostra79::DataTable<Ostra79::TableTxt_TR> TableTxt_TR;
    Ostra79::DataTable<Ostra79::TableTxt_HI> TableTxt_HI;

    bool IsInitialized = false;
    Ostra79::TableConfig ConfigRow;

    // The login command of the server client; nothing fills it, so the login-reply lookups find
    // nothing. The other command objects are not kept.
    std::shared_ptr<CDataNetPlayerLogin> DataNetPlayerLogin;

    // --- the player's state ---
    std::map<int, std::string> RecvFreeDict;
    std::int32_t AccessDaySum = 0;
    std::int32_t LastRecvAttendanceDate = -1;
    std::shared_ptr<MissionProgressBook> MissionBook;
    std::int32_t FirstLoginDay = -1;
    std::int32_t LastLogin = -1;
    std::int32_t LastNoticeRecv = -1;
    std::string NoticeStr;
    std::int32_t GoldCount = 0;
    std::int32_t GemCount = 0;
    std::int32_t ChipCount = 0;
    std::vector<std::shared_ptr<OwnedEquipRecord>> OwnedEquipList;
    std::int32_t ConsecutiveFailCnt = 0;
    std::int32_t UnlockedStage = 1;
    std::map<int, StageClearRecord> NormalStageRecordDict;
    std::map<int, StageClearRecord> HardStageRecordDict;
    std::int32_t SelectPet = -1;
    std::vector<bool> UnlockedPetList;
    std::int32_t SelectPlayer = 1;
    std::vector<bool> UnlockedPlayerList;
    std::string NewUnlockByStageClearW;
    std::int32_t EquippedWeapon = 1;
    std::map<WeaponType, std::int32_t> WeaponGradeDict;
    std::map<WeaponType, std::int32_t> WeaponLevelDict;
    bool HasMigrationOnRemoveServer = false;
    std::int64_t Uid = -1;
    std::string ChannelType;
    std::string ChannelId;
    bool AdFree = false;
    bool BgmMute = false;
    bool SfxMute = false;
    bool Vibration = false;
    bool CheckCoppa = false;
    bool Fps60 = false;
    std::int32_t Language = 0;
    std::shared_ptr<StageRunRecord> BattleRecord;
    std::shared_ptr<WeaponSkillLevelArray> BattleWeaponSkillLevels;
    std::shared_ptr<SkillIdArray> BattleActiveSkills;
    std::shared_ptr<SkillIdArray> BattlePassiveSkills;
    std::optional<std::map<int, std::int32_t>> PurchaseRecordDict;
    std::string LastPurchaseDailyPackOnShop;
    std::optional<std::map<PackageType, bool>> ShopPackRedDotDict;
    std::optional<std::map<PackageType, CooldownTimerRecord>> RecommendPackageDict;

    // --- tables and row lookups ---
    void LoadAllTableData();
    const Ostra79::TablePlayer* GetPlayerRow(int index) const;
    const Ostra79::TablePet* GetPetRow(int index) const;
    const Ostra79::TableStage* GetStageRow(int index) const;
    const Ostra79::TableSpawnPeriod* GetSpawnPeriodRow(int index) const;
    const Ostra79::TableEnemy* GetEnemyRow(int index) const;
    const Ostra79::TableItem* GetItemRow(int index) const;
    const Ostra79::TableReward* GetRewardRow(int index) const;
    const Ostra79::TableProduct* GetProductRow(int index) const;
    const Ostra79::TableEquipment* GetEquipmentRow(int index) const;
    const Ostra79::TableWeapon* GetWeaponTableRow(int index) const;
    const Ostra79::TableWeaponSkill* GetWeaponSkillRow(int index) const;
    const Ostra79::TableActiveSkill* GetActiveSkillRow(int index) const;
    const Ostra79::TablePassiveSkill* GetPassiveSkillRow(int index) const;
    const Ostra79::TablePetSkill* GetPetSkillRow(int index) const;
    const Ostra79::TableMission* GetMissionRow(int index) const;
    const Ostra79::TableMissionPointReward* GetMissionPointRewardRowById(int index) const;
    const Ostra79::TableMigration* GetMigrationRow(int index) const;
    const Ostra79::TableSaveKey* GetSaveKeyRow(int index) const;

    const Ostra79::TablePlayer* GetSelectedPlayerRow() const;
    const Ostra79::TablePet* GetSelectedPetRow() const;
    const Ostra79::TableStage* GetCurrentStageRow() const;
    int GetStageCount() const;
    std::string GetMigrationUrl(int migrationKind) const;
    float GetExpForLevelUp(int level) const;
    const Ostra79::TableWeaponSkill* FindWeaponSkillRow(int weaponType, int grade, int level) const;
    const Ostra79::TableEquipmentSpcStat* GetEquipSpcStatRow(int grade) const;
    const Ostra79::TableMissionPointReward* GetMissionPointRewardRow(int period, int needPoint) const;
    int FindMissionPointRewardIndex(int period, int needPoint) const;
    const Ostra79::TableMission* FindMissionRow(int period, int missionType) const;
    std::vector<const Ostra79::TableMission*> GetMissionRows(MissionPeriodType period) const;
    std::vector<const Ostra79::TableMission*> GetMissionRows() const;  // every period, table order
    std::vector<const Ostra79::TableAttendance*> GetAttendanceRows(int week) const;
    const Ostra79::TableAttendance* GetAttendanceRow(int dayNumber) const;
    std::queue<const Ostra79::TableSpawnPeriod*> BuildSpawnPeriodQueue(int stageIndex) const;
    std::vector<std::string> GetInitialMapBlockNameList(int stageIndex) const;
    std::vector<std::string> GetAdditionalMapBlockNameList(int stageIndex) const;
    std::vector<std::string> GetInitialMapObstacleNameList(int stageIndex) const;

    // --- saved state: keys, record texts, load step ---
    std::string GetSaveKey(SaveKeyType type) const;
    std::string GetMissionKey(int missionIndex) const;
    std::string GetMissionPointRewardKey(bool isDaily) const;
    std::string GetEquipSlotKey(int slot) const;
    std::string GetStageRecordKey(int stageIndex, int difficulty) const;
    std::string GetWeaponLevelKey(WeaponType weaponType) const;
    std::string GetWeaponGradeKey(WeaponType weaponType) const;
    std::string GetPurchaseRecordKey(int productIndex) const;
    std::string GetShopPackRedDotKey(PackageType packageType) const;
    std::string GetRecommendPackageKey(PackageType packageType) const;

    static std::string StageRecordToText(const StageClearRecord& record);
    static StageClearRecord ParseStageRecord(const std::string& text);
    static std::string OwnedEquipToText(const OwnedEquipRecord& record);
    static OwnedEquipRecord ParseOwnedEquip(const std::string& text);
    static std::string RecommendPackageToText(const CooldownTimerRecord& record);
    static CooldownTimerRecord ParseRecommendPackage(const std::string& text);

    void SaveBattleRecord(std::shared_ptr<StageRunRecord> record);
    void LoadAllSavedData();
    void DeleteAllSavedData();

    // The save of the player's state (opened at creation).
    PlayerSaveStore& Save();
    // While the group lives, the changes wait and are then saved together, in one transaction: a
    // price and what it pays for, a reward and its record.
    //   auto saved = data->GroupSaves();
    PlayerSaveStore::Group GroupSaves() { return PlayerSaveStore::Group(Save()); }
    // Where the save file lives: the persistent data path, unless set before creation.
    static std::string DefaultSaveFilePath();
    static void SetSaveFilePath(const std::string& path);  // tests; empty: back to the default
    static void SetDeviceGraphicsInfo(DeviceGraphicsInfo info);

    // --- texts, language, notice ---
    std::string GetText(int txtIdx, std::initializer_list<engine::FormatArg> args = {}) const;
    void SetLanguage(int lang);
    std::string GetStatName(StatType stat) const;
    bool IsNoticeSeenToday() const;
    void SetLastNoticeRecv(int day);
    void SetNoticeStr(const std::string& text);
    std::string GetNoticeStr(int lang) const;
    std::string GetCurrentNoticeText() const;

    // --- currencies, characters, pets, settings, day counters, account ---
    void SetGold(std::int32_t value);
    void AddGold(std::int64_t delta);
    void SetGem(std::int32_t value);
    void AddGem(std::int64_t delta);
    void SetChip(std::int32_t value);
    void AddChip(std::int64_t delta);
    void SetChipShown(std::int64_t value, bool animated);
    void AddChipKeepOne(std::int64_t delta);
    // Spending with the balance checked: false, and nothing taken, when the balance is short.
    bool TrySpendGold(std::int32_t amount);
    bool TrySpendGem(std::int32_t amount);
    bool TrySpendChip(std::int32_t amount);

    bool IsPlayerUnlocked(int n) const;
    void UnlockPlayer(int n);
    bool IsPetUnlocked(int n) const;
    void UnlockPet(int n);
    void SetSelectedPlayer(int index);
    void SetSelectedPet(int index);

    void SetBgmMute(bool on);
    void SetSfxMute(bool on);
    void SetFps60(bool on);
    void SetVibration(bool on);
    void SetCheckCoppa(bool on);
    void SetAdFree(bool on);

    bool IsAttendanceReceivedOn(engine::DateTime date) const;
    void CheckDailyAccess(engine::DateTime now);
    void SetAccessDaySum(int n);
    void SetLastRecvAttendanceDate(int day);
    void SetLastLogin(int day);
    void SetConsecutiveFailCount(int n);

    void SetUid(std::int64_t uid);
    void SetHasMigrationOnRemoveServer(bool on);
    LoginType GetLoginType() const;

    // --- weapons ---
    int GetWeaponLevel(WeaponType type) const;
    bool IsWeaponOwned(WeaponType type) const;
    void SetWeaponLevel(WeaponType type, int level);
    void WeaponLevelUp(WeaponType type);
    int GetWeaponGrade(WeaponType type) const;
    void WeaponGradeUp(WeaponType type);
    bool CanWeaponGradeUp(WeaponType type) const;
    bool HasAnyWeaponGradeUp() const;
    int GetWeaponMaxLevelForGrade(int grade) const;
    int GetWeaponMaxLevel(WeaponType type) const;
    int GetWeaponIdFor(WeaponType type) const;
    int GetEquippedWeaponId() const;
    const Ostra79::TableWeapon* GetEquippedWeaponRow() const;
    void SetEquippedWeapon(WeaponType type);
    bool IsWeaponNewlyUnlocked(WeaponType type) const;
    void AddWeaponNewlyUnlocked(WeaponType type);
    void ClearWeaponNewlyUnlocked(WeaponType type);
    bool HasAnyWeaponNewlyUnlocked() const;

    // --- owned equipment ---
    int GetEquipMaxLevelForGrade(int grade) const;
    bool IsEquipmentFull() const;
    int GetFreeEquipSlotCount() const;
    int FindFreeEquipSlot(const std::vector<int>* reserved = nullptr) const;
    std::shared_ptr<OwnedEquipRecord> AddEquipment(int tableId, int grade);
    std::shared_ptr<OwnedEquipRecord> FindOwnedEquipBySlot(int slot) const;
    std::optional<std::vector<std::shared_ptr<OwnedEquipRecord>>> GetOwnedEquipByPart(EquipPartType part) const;
    std::shared_ptr<OwnedEquipRecord> FindEquippedByPart(EquipPartType part) const;
    bool HasEquippedPart(EquipPartType part) const;
    void EquipItem(const OwnedEquipRecord* piece);
    void UnequipPart(EquipPartType part);
    void EquipmentLevelUp(int slot);
    void CraftEquipment(int target, int material1, int material2);
    void RemoveEquipment(int slot);
    bool HasCraftableEquipSet() const;
    void SetOwnedEquipTableId(int slot, int id);
    std::shared_ptr<OwnedEquipRecord> PlaceEquipmentAtSlot(int slot, int tableId, int grade);

    // --- stats and combat power ---
    StatMap GetEquipmentStatMap(const Ostra79::TableEquipment* row) const;
    StatMap GetEquipmentStatMapById(int tableId) const;
    static void AddStatBonus(StatMap& map, StatType type, float value);
    static void MergeStatBonuses(StatMap& target, const StatMap& source);
    StatMap GetEquippedStatBonuses() const;
    static float GetStatBonus(const StatMap& map, StatType type);
    float GetPlayerBaseStat(StatType type, const Ostra79::TablePlayer* row, const StatMap& map) const;
    float GetSelectedPlayerStat(StatType type) const;
    float GetCombatPower(int playerIndex, int weaponId) const;
    float GetEquipClassStat(EquipSetType set) const;
    std::string GetEquipClassStatText(EquipSetType set, int grade) const;

    // --- stage records ---
    bool IsStageCleared(int stage, int difficulty) const;
    float GetStageBestValue(int stage, int difficulty) const;
    void MarkStageCleared(int stage, int difficulty);
    void UpdateStageBestValue(float playTime);
    bool GetStageRecordFlag1(int stage, int difficulty) const;
    bool GetStageRecordFlag2(int stage, int difficulty) const;
    bool GetStageRecordFlag3(int stage, int difficulty) const;
    void SetStageRecordFlag1(int stage, int difficulty);
    void SetStageRecordFlag2(int stage, int difficulty);
    void SetStageRecordFlag3(int stage, int difficulty);
    void SetUnlockedStage(int stage);
    const StageClearRecord* FindStageRecord(int stage, int difficulty) const;

    // --- rewards, free products, recommended packages, purchase records, red dots ---
    std::optional<std::vector<const Ostra79::TableItem*>> RollRewardItems(int rewardId) const;
    std::optional<std::vector<const Ostra79::TableEquipment*>> RollRewardEquipments(int rewardId) const;
    std::vector<StageRewardEntry> RollGoodsRewards(int rewardId, StageRewardType source, float factor) const;
    float GetRewardFactor() const;
    int ScaleRewardCount(int count) const;
    bool HasEquipRoomForAttendance(const Ostra79::TableAttendance& row) const;
    bool HasEquipRoomForProduct(const Ostra79::TableProduct& row) const;
    bool HasEquipRoomForPointReward(const Ostra79::TableMissionPointReward& row) const;

    bool IsFreeProductAvailable(const Ostra79::TableProduct& row, engine::DateTime now) const;
    bool HasAnyFreeProduct() const;
    engine::DateTime GetFreeProductReceivedTime(int productIndex) const;
    void SetFreeProductReceived(int productIndex, const std::string& text);

    void AddRecommendPackage(PackageType package);
    void MarkRecommendPackageBought(PackageType package);
    bool IsRecommendPackageEligible(PackageType package) const;
    std::optional<std::vector<PackageType>> GetRecommendPackageList(bool includeOffers, bool includeShopPacks) const;
    bool IsRecommendPackageFinished(PackageType package) const;
    bool HasActivePackageInGroup(bool withMarker) const;
    bool IsAfterFirstLoginDay() const;
    bool IsDailyPackBoughtToday() const;
    std::string GetRecommendPackageTimeText(PackageType package) const;
    static int CompareInt(int a, int b);

    bool GetShopPackRedDot(PackageType package) const;
    void ClearShopPackRedDot(PackageType package);
    bool HasAnyWeaponPackRedDot() const;
    void AddPurchaseRecord(int productIndex);
    int GetPurchaseCount(int productIndex) const;
    int GetPurchaseCountTotal() const;
    const Ostra79::TableProductBonus* FindProductBonusRow(const Ostra79::TableProduct* row) const;
    ProductBonusAmounts GetProductBonusInfo(const Ostra79::TableProduct* row) const;

    // The entries of the last login reply: a package's bonuses by store key, a product's or package's
    // amounts by id (null for 0, or without a reply, a list or the entry).
    const NetPackageRecord* FindLoginListEntryByKey(const std::string& key) const;
    const NetRecommendPackageRecord* FindLoginListEntryById(int id) const;
    // The entry of the id with the bonuses of its store key's entry added to its gold, chips and
    // free gems; none when the reply does not list the id.
    std::optional<LoginPackageAmounts> GetLoginPackageAmounts(int id) const;

    // --- level-up choices and battle skill lists ---
    std::optional<std::vector<LevelUpChoice>> BuildLevelUpChoices();
    int PickWeaponSkillTier(const std::vector<int>* exclusion) const;
    int PickActiveSkillChoice(const std::vector<int>* exclusion) const;
    int PickPassiveSkillChoice(const std::vector<int>* exclusion) const;
    LevelUpChoice PickFallbackChoice(std::vector<int>& exclusion, bool& weaponExhausted, bool& activeExhausted,
                                     bool& passiveExhausted) const;
    void AddBattleActiveSkill(int id);
    void AddBattlePassiveSkill(int id);
    void AddBattleWeaponSkillLevel(int tier);
    int GetBattleActiveSkillIdAt(int index) const;
    int GetBattlePassiveSkillIdAt(int index) const;
    int GetBattleWeaponSkillLevelAt(int tier) const;
    int FindBattleActiveSkillId(ActiveSkillType kind) const;
    int FindBattlePassiveSkillId(PassiveSkillType kind) const;
    float GetPassiveSkillValue(PassiveSkillType kind) const;

    // --- battle record, missions, server data (GameDataManager_*.cpp) ---
    // Fills BattleRecord from the running stage and the arguments; saves it when `save` is true.
    // The record's skill arrays become the manager's battle skill arrays themselves.
    void CaptureBattleState(bool save, std::int32_t level, float exp, float hp, std::int32_t killCount,
                            std::int32_t gainGold, std::int32_t gainGem, std::int32_t gainChip, float petUltimateGauge,
                            std::int32_t petRevivalLeft);
    // Resets and saves the record (no longer valid) and gives the manager new battle skill arrays.
    void ClearBattleState();
    static std::string BattleRecordToText(const StageRunRecord& record);
    static StageRunRecord ParseBattleRecord(const std::string& text);
    // Writes an account's sections into the save as one save, together with the mark that the
    // account has moved, then runs the load step. All or nothing: a section that is missing or cannot
    // be read leaves the device's save as it was (false). A list a section leaves out reads as empty.
    bool ApplyServerPlayerData(const std::map<PlayerDataSection, std::string>* replies);
    // --- end of battle record, missions, server data ---

private:
    // The device's local date and time.
    static engine::DateTime Now();
    void SaveRecommendPackage(const CooldownTimerRecord& timer);
    void SaveEquip(const OwnedEquipRecord& piece);
    void SaveStageRecord(const StageClearRecord& record);
    std::map<int, StageClearRecord>* StageTableOf(int difficulty);
    const std::map<int, StageClearRecord>* StageTableOf(int difficulty) const;
    std::shared_ptr<OwnedEquipRecord> FindValidBySlot(int slot) const;
    void NotifyLobbyGold(bool animated) const;
    void NotifyLobbyGem(bool animated) const;
    void NotifyLobbyChip(bool animated) const;
    void CheckSaveKeys() const;
    std::unique_ptr<PlayerSaveStore> MakeSaveStore();
    void ReportSaveFailure(const engine::IoError& error, bool firstSinceGoodWrite);
    bool IsKnownSaveKey(const std::string& key) const;
    void CheckSavedValues();
    void TellSaveNotice();
    void LoadPlainValues();
    void LoadRecommendPackages();
    void LoadBattleRecord();
    void LoadMissionBook();
    void AddMissionProgress(MissionType type, int amount);
    void LoadOwnedEquipment();
    void LoadUnlockLists();
    void LoadStageRecords();
    void LoadWeapons();
    void LoadPurchaseRecordsAndRedDots();

    std::unique_ptr<PlayerSaveStore> save_;
    bool saveProblemTold_ = false;
};
