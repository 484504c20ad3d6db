/*
 * Builds a table that pairs a factory for a server command with the name and member types its JSON
 * is expected to show. A test walks the rows of EveryCommand(), calls a row's factory to get a new
 * command, and can then compare what that command serialises with the rest of the row. Make
 * supplies the factories, and the one-letter constants keep the type column short enough to read
 * as a table. Nothing is shared between rows or calls, so tests may run in any order and change
 * the commands they get. The expectations are written by hand, so a change to a command's request
 * members has to be repeated in its row.
 */
#pragma once
// Every command of the server client with its command name and the JSON type of each of its own
// request members, for the tests that go over all of them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/CDataNetAccountCheck.h"
#include "net/CDataNetAccountDelete.h"
#include "net/CDataNetAccountDeleteCancel.h"
#include "net/CDataNetAchieveMission.h"
#include "net/CDataNetAttendanceReceive.h"
#include "net/CDataNetBuyCharacter.h"
#include "net/CDataNetBuyGold.h"
#include "net/CDataNetBuyPet.h"
#include "net/CDataNetBuyWeapon.h"
#include "net/CDataNetChannelIdRegister.h"
#include "net/CDataNetCheckShield.h"
#include "net/CDataNetClientVersion.h"
#include "net/CDataNetDomainGet.h"
#include "net/CDataNetEquipWeapon.h"
#include "net/CDataNetEquipmentEquip.h"
#include "net/CDataNetEquipmentGradeUp.h"
#include "net/CDataNetEquipmentLevelUp.h"
#include "net/CDataNetFreeProductReceive.h"
#include "net/CDataNetGachaChip.h"
#include "net/CDataNetGachaEquipment.h"
#include "net/CDataNetMailListGet.h"
#include "net/CDataNetMailReceive.h"
#include "net/CDataNetMissionPointReward.h"
#include "net/CDataNetMissionReward.h"
#include "net/CDataNetPlayerLogin.h"
#include "net/CDataNetRecommendPackage.h"
#include "net/CDataNetRefreshMissionList.h"
#include "net/CDataNetResetCode.h"
#include "net/CDataNetSelectCharacter.h"
#include "net/CDataNetSelectPet.h"
#include "net/CDataNetSocialBindState.h"
#include "net/CDataNetSocialTokenCheck.h"
#include "net/CDataNetStageResult.h"
#include "net/CDataNetStageReward.h"
#include "net/CDataNetWeaponGradeUp.h"
#include "net/CDataNetWeaponLevelUp.h"

namespace game_test::net_cases {

// What a command's JSON must hold beyond the six common members and `_bEncData`.
struct CommandCase {
    // Rows fill these three fields by position, so their order here must match the order inside
    // the braces below. Holding a factory instead of a command lets a row be copied without two
    // tests sharing one object.
    std::function<std::shared_ptr<NetCommand>()> make;
    // A literal in each row, not derived from the class: CDataNetBuyPet goes with "ReqBuyPet", and
    // renaming the class leaves the expected name as it was.
    std::string name;
    // Keys are case-sensitive and include prefixes, as in "bWeaponFlag". An empty map means the
    // command adds no members of its own. Were a key repeated within a row, the map would silently
    // keep just one of the entries.
    std::map<std::string, nlohmann::json::value_t> own;  // member -> its JSON type
};

// C must derive from NetCommand and have a constructor that takes two bools, or the row naming it
// does not compile.
template <class C>
std::function<std::shared_ptr<NetCommand>()> Make() {
    // Captures nothing and constructs on each call, so two calls give two independent commands.
    // The shared_ptr<C> converts to the base pointer when the std::function returns it.
    return [] { return std::make_shared<C>(false, false); };
}

// The library keeps signed and unsigned integers apart. A signed C++ int stored in a json value
// has this type, but the text 5 parsed back becomes number_unsigned, so an exact comparison
// depends on where the value came from.
inline const nlohmann::json::value_t I = nlohmann::json::value_t::number_integer;
inline const nlohmann::json::value_t B = nlohmann::json::value_t::boolean;
// Decided by the stored C++ type, not the value: a float of 1.0 is still number_float and does not
// match I.
inline const nlohmann::json::value_t F = nlohmann::json::value_t::number_float;
// An object with no entries, {}, still has this type; it is not null.
inline const nlohmann::json::value_t O = nlohmann::json::value_t::object;
// Likewise an empty list must appear as [] to match, not as null.
inline const nlohmann::json::value_t A = nlohmann::json::value_t::array;
// The member must be present and hold null; an empty string would have type string. The same
// member can differ by command: ChannelId is null in ReqAccountCheck but a string in
// ReqChannelIdRegister.
inline const nlohmann::json::value_t N = nlohmann::json::value_t::null;

// Builds a new vector on each call, so a caller that loops over it or keeps references into it
// should hold the result. A new command class needs its include above and a row here.
inline std::vector<CommandCase> EveryCommand() {
    // For example, the ReqBuyWeapon row lists 6 own members, which with the six common ones and
    // `_bEncData` makes 13 in its JSON.
    return {
        {Make<CDataNetClientVersion>(), "ReqClientVersion", {}},
        {Make<CDataNetAccountCheck>(), "ReqAccountCheck", {{"Channel", N}, {"ChannelId", N}, {"ChannelToken", N}}},
        {Make<CDataNetPlayerLogin>(), "ReqPlayerLogin",
         {{"Channel", N}, {"ChannelId", N}, {"LoginText1", N}, {"LoginText2", N}, {"LoginValue", I}, {"LoginText3", N}}},
        {Make<CDataNetAccountDelete>(), "ReqAccountDelete", {}},
        {Make<CDataNetAccountDeleteCancel>(), "ReqAccountDeleteCancel", {}},
        {Make<CDataNetChannelIdRegister>(), "ReqChannelIdRegister",
         {{"Channel", N}, {"ChannelId", nlohmann::json::value_t::string}, {"ChannelToken", nlohmann::json::value_t::string}}},
        {Make<CDataNetSocialBindState>(), "ReqSocialBindState", {{"Channel", N}}},
        {Make<CDataNetSocialTokenCheck>(), "ReqSocialTokenCheck", {{"Channel", N}, {"ChannelId", N}}},
        {Make<CDataNetResetCode>(), "ReqResetCode", {{"ResetText", N}}},
        {Make<CDataNetDomainGet>(), "ReqDomainGet", {}},
        {Make<CDataNetCheckShield>(), "ReqCheckShield", {{"ShieldText", nlohmann::json::value_t::string}}},
        {Make<CDataNetAchieveMission>(), "ReqAchieveMission", {{"MissionList", A}}},
        {Make<CDataNetAttendanceReceive>(), "ReqAttendanceReceive",
         {{"AttendanceValue1", I}, {"AttendanceValue2", I}, {"AttendanceGains", O}}},
        {Make<CDataNetBuyCharacter>(), "ReqBuyCharacter", {{"CharacterIdx", I}, {"PriceType", I}, {"PriceValue", I}}},
        {Make<CDataNetBuyGold>(), "ReqBuyGold", {{"PriceType", I}, {"PriceValue", I}, {"GoldAmount", I}}},
        {Make<CDataNetBuyPet>(), "ReqBuyPet", {{"PetIdx", I}, {"PriceType", I}, {"PriceValue", I}}},
        {Make<CDataNetBuyWeapon>(), "ReqBuyWeapon",
         {{"WeaponIdx", I}, {"WeaponValue", I}, {"PriceType", I}, {"PriceValue", I}, {"bWeaponFlag", B}, {"EquippedWeapon", I}}},
        {Make<CDataNetEquipmentEquip>(), "ReqEquipmentEquip", {{"EquipSlotValue1", I}, {"EquipSlotValue2", I}}},
        {Make<CDataNetEquipmentGradeUp>(), "ReqEquipmentGradeUp", {{"UniqIdx", I}, {"Grade", I}, {"Cost", O}}},
        {Make<CDataNetEquipmentLevelUp>(), "ReqEquipmentLevelUp", {{"UniqIdx", I}, {"TableIdx", I}, {"Level", I}}},
        {Make<CDataNetEquipWeapon>(), "ReqEquipWeapon", {{"EquippedWeapon", I}}},
        {Make<CDataNetFreeProductReceive>(), "ReqFreeProductReceive",
         {{"ProductIdx", I}, {"FreeValue1", I}, {"FreeValue2", I}, {"Gains", O}}},
        {Make<CDataNetGachaChip>(), "ReqGachaChip", {{"PriceType", I}, {"PriceValue", I}, {"DrawValue", I}}},
        {Make<CDataNetGachaEquipment>(), "ReqGachaEquipment", {{"PriceType", I}, {"PriceValue", I}, {"DrawGains", O}}},
        {Make<CDataNetMailListGet>(), "ReqMailListGet", {}},
        {Make<CDataNetMailReceive>(), "ReqMailReceive", {{"UniqIdx", I}, {"MailGains", O}}},
        {Make<CDataNetMissionPointReward>(), "ReqMissionPointReward", {{"TableIdx", I}, {"Gains", O}}},
        {Make<CDataNetMissionReward>(), "ReqMissionReward", {{"TableIdx", I}, {"Gains", O}}},
        {Make<CDataNetRecommendPackage>(), "ReqRecommendPackage", {{"ProductIdx", I}}},
        {Make<CDataNetRefreshMissionList>(), "ReqRefreshMissionList",
         {{"RefreshValue", I}, {"MissionList", A}, {"MissionFlagList", A}, {"RefreshRate", F}}},
        {Make<CDataNetSelectCharacter>(), "ReqSelectCharacter", {{"SelectedCharacter", I}}},
        {Make<CDataNetSelectPet>(), "ReqSelectPet", {{"SelectedPet", I}}},
        {Make<CDataNetStageResult>(), "ReqStageResult",
         {{"StageIdx", I}, {"bStageFlag1", B}, {"StageValue", I}, {"Gains", O}, {"bStageFlag2", B}}},
        {Make<CDataNetStageReward>(), "ReqStageReward", {{"StageIdx", I}, {"RewardValue", I}, {"Gains", O}, {"bStageFlag2", B}}},
        {Make<CDataNetWeaponGradeUp>(), "ReqWeaponGradeUp", {{"WeaponValue", I}, {"Grade", I}, {"GradeCost", I}}},
        {Make<CDataNetWeaponLevelUp>(), "ReqWeaponLevelUp", {{"LevelValue1", I}, {"LevelValue2", I}, {"Level", I}}},
    };
}

}  // namespace game_test::net_cases
