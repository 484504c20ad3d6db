/*
 * Changes the player's stored values: currencies, unlocked and selected characters and pets,
 * settings, day counters and account fields. A setter updates the field in memory first and then
 * writes that field under its own save key. The currency setters also tell the lobby the new
 * balance. Adding and spending go through these setters with a sum clamped beforehand, so a change
 * of balance reaches memory, lobby and save together.
 */
#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "playerdata/PlayerSaveStore.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/LobbyRefreshPort.h"
#include "playerdata/PlayerDataScenePort.h"

namespace {

// Balances stay within 0 .. the 32-bit maximum whatever is added, computed in 64 bits.
std::int32_t ClampBalance(std::int64_t value, std::int64_t floor = 0) {
    // Near the top, 2147483000 plus 1000 is cut to 2147483647; at the bottom, 100 minus 300
    // becomes the floor, 0 by default.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, floor, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// --- currencies ---

void GameDataManager::NotifyLobbyGold(bool animated) const { PortSlot<LobbyRefreshPort>::Get().SetGold(GoldCount, animated); }
void GameDataManager::NotifyLobbyGem(bool animated) const { PortSlot<LobbyRefreshPort>::Get().SetGem(GemCount, animated); }
void GameDataManager::NotifyLobbyChip(bool animated) const { PortSlot<LobbyRefreshPort>::Get().SetChip(ChipCount, animated); }

// The value is stored as given. The range is kept by AddGold, which clamps before it calls this.
void GameDataManager::SetGold(std::int32_t value) {
    GoldCount = value;
    NotifyLobbyGold(true);
    Save().Save(GetSaveKey(SaveKeyType::GOLD), GoldCount);
}

void GameDataManager::AddGold(std::int64_t delta) {
    // The balance is widened before the addition; in 32 bits the sum could overflow before the
    // clamp saw it.
    SetGold(ClampBalance(static_cast<std::int64_t>(GoldCount) + delta));
    if (delta > 0) NotifyLobbyGold(true);
}

void GameDataManager::SetGem(std::int32_t value) {
    GemCount = value;
    NotifyLobbyGem(true);
    Save().Save(GetSaveKey(SaveKeyType::GEM), GemCount);
}

void GameDataManager::AddGem(std::int64_t delta) {
    SetGem(ClampBalance(static_cast<std::int64_t>(GemCount) + delta));
    if (delta > 0) NotifyLobbyGem(true);
}

void GameDataManager::SetChip(std::int32_t value) {
    ChipCount = value;
    NotifyLobbyChip(true);
    Save().Save(GetSaveKey(SaveKeyType::CHIP), ChipCount);
}

void GameDataManager::AddChip(std::int64_t delta) {
    SetChip(ClampBalance(static_cast<std::int64_t>(ChipCount) + delta));
    if (delta > 0) NotifyLobbyChip(true);
}

void GameDataManager::SetChipShown(std::int64_t value, bool animated) {
    // An unchanged count returns here, with neither a lobby refresh nor a save.
    if (value == ChipCount) return;
    SetChip(ClampBalance(value));
    NotifyLobbyChip(animated);
}

void GameDataManager::AddChipKeepOne(std::int64_t delta) {
    // The floor of 1 keeps the count from reaching zero: 5 chips with a delta of -9 leave 1, where
    // AddChip would leave 0.
    SetChip(ClampBalance(static_cast<std::int64_t>(ChipCount) + delta, 1));
    if (delta > 0) NotifyLobbyChip(false);
}

bool GameDataManager::TrySpendGold(std::int32_t amount) {
    // A negative amount is refused because subtracting it would add gold. What passes is at most
    // the balance, so the clamp in AddGold cannot cut the price short. An amount of 0 succeeds.
    if (amount < 0 || GoldCount < amount) return false;
    AddGold(-static_cast<std::int64_t>(amount));
    return true;
}

bool GameDataManager::TrySpendGem(std::int32_t amount) {
    // A refused purchase leaves balance, lobby and save untouched, so the caller can test the
    // result before handing anything over.
    if (amount < 0 || GemCount < amount) return false;
    AddGem(-static_cast<std::int64_t>(amount));
    return true;
}

bool GameDataManager::TrySpendChip(std::int32_t amount) {
    if (amount < 0 || ChipCount < amount) return false;
    AddChip(-static_cast<std::int64_t>(amount));
    return true;
}

// --- characters and pets (numbers are 1-based) ---

bool GameDataManager::IsPlayerUnlocked(int n) const {
    // Testing n first keeps n - 1 from turning into a huge unsigned index. A number beyond the
    // list counts as locked.
    return n >= 1 && static_cast<std::size_t>(n - 1) < UnlockedPlayerList.size() && UnlockedPlayerList[n - 1];
}

void GameDataManager::UnlockPlayer(int n) {
    // Numbers outside the list are ignored; the list is not grown to fit them.
    if (n < 1 || static_cast<std::size_t>(n - 1) >= UnlockedPlayerList.size()) return;
    UnlockedPlayerList[n - 1] = true;
    // The list is saved as one value, so unlocking one character rewrites the flags of all.
    Save().Save(GetSaveKey(SaveKeyType::UNLOCKED_PLAYER), UnlockedPlayerList);
}

bool GameDataManager::IsPetUnlocked(int n) const {
    return n >= 1 && static_cast<std::size_t>(n - 1) < UnlockedPetList.size() && UnlockedPetList[n - 1];
}

void GameDataManager::UnlockPet(int n) {
    if (n < 1 || static_cast<std::size_t>(n - 1) >= UnlockedPetList.size()) return;
    UnlockedPetList[n - 1] = true;
    Save().Save(GetSaveKey(SaveKeyType::UNLOCKED_PET), UnlockedPetList);
}

void GameDataManager::SetSelectedPlayer(int index) {
    SelectPlayer = index;
    Save().Save(GetSaveKey(SaveKeyType::SELECT_PLAYER), SelectPlayer);
}

void GameDataManager::SetSelectedPet(int index) {
    SelectPet = index;
    Save().Save(GetSaveKey(SaveKeyType::SELECT_PET), SelectPet);
}

// --- settings ---

void GameDataManager::SetBgmMute(bool on) {
    BgmMute = on;
    PortSlot<PlayerDataScenePort>::Get().SetBgmMute(on);
    Save().Save(GetSaveKey(SaveKeyType::BGM_MUTE), BgmMute);
}

void GameDataManager::SetSfxMute(bool on) {
    SfxMute = on;
    PortSlot<PlayerDataScenePort>::Get().SetSfxMute(on);
    Save().Save(GetSaveKey(SaveKeyType::SFX_MUTE), SfxMute);
}

void GameDataManager::SetFps60(bool on) {
    Fps60 = on;
    engine::Time::SetTargetFrameRate(on ? 60 : 30);
    // The physics step follows the frame rate: 0.0167 is about one frame at 60 per second, and
    // 0.03 is slightly shorter than a frame at 30, which lasts about 0.0333.
    engine::Time::SetFixedDeltaTime(on ? 0.0167f : 0.03f);
    Save().Save(GetSaveKey(SaveKeyType::FPS60), Fps60);
}

void GameDataManager::SetVibration(bool on) {
    Vibration = on;
    Save().Save(GetSaveKey(SaveKeyType::VIBRATION), Vibration);
}

void GameDataManager::SetCheckCoppa(bool on) {
    CheckCoppa = on;
    Save().Save(GetSaveKey(SaveKeyType::CHECKCOPPA), CheckCoppa);
}

void GameDataManager::SetAdFree(bool on) {
    AdFree = on;
    Save().Save(GetSaveKey(SaveKeyType::ADFREE), AdFree);
}

// --- day counters (days of the year; years are not compared) ---

bool GameDataManager::IsAttendanceReceivedOn(engine::DateTime date) const {
    // -1 marks that no attendance has been received yet.
    if (LastRecvAttendanceDate == -1) return false;
    return LastRecvAttendanceDate == date.DayOfYear();
}

void GameDataManager::CheckDailyAccess(engine::DateTime now) {
    if (IsAttendanceReceivedOn(now)) return;
    // The early return makes repeated calls on one day harmless. With a sum of 6 and last day 44,
    // a call on day 45 stores 7 and 45, and the next call that day changes nothing.
    SetAccessDaySum(AccessDaySum + 1);
    SetLastRecvAttendanceDate(now.DayOfYear());
    // The red dots are refreshed last, so that they are judged by the new sum and date.
    PortSlot<LobbyRefreshPort>::Get().RefreshRedDots();
}

void GameDataManager::SetAccessDaySum(int n) {
    AccessDaySum = n;
    Save().Save(GetSaveKey(SaveKeyType::ACCESSDAYSUM), AccessDaySum);
}

void GameDataManager::SetLastRecvAttendanceDate(int day) {
    LastRecvAttendanceDate = day;
    Save().Save(GetSaveKey(SaveKeyType::LASTRECVATTENDANCEDATE), LastRecvAttendanceDate);
}

void GameDataManager::SetLastLogin(int day) {
    LastLogin = day;
    Save().Save(GetSaveKey(SaveKeyType::LASTLOGIN), LastLogin);
}

void GameDataManager::SetConsecutiveFailCount(int n) {
    ConsecutiveFailCnt = n;
    Save().Save(GetSaveKey(SaveKeyType::CONSECUTIVEFAILCNT), ConsecutiveFailCnt);
}

// --- account ---

void GameDataManager::SetUid(std::int64_t uid) {
    Uid = uid;
    Save().Save(GetSaveKey(SaveKeyType::UID), Uid);
}

void GameDataManager::SetHasMigrationOnRemoveServer(bool on) {
    HasMigrationOnRemoveServer = on;
    Save().Save(GetSaveKey(SaveKeyType::HASMIGRATIONONREMOVESERVER), HasMigrationOnRemoveServer);
}

LoginType GameDataManager::GetLoginType() const {
    // Derived from the channel code on each call, so there is no second field to keep in step with
    // ChannelType.
    return GameTuningConstants::LoginTypeFromCode(ChannelType);
}
