/*
 * Sends the channel and login fields, and receives the account's data in one large reply. The
 * reply's members are filled through its Members list, after which the two Find methods search the
 * package lists. They return pointers into those lists, so the reply must outlive any use of the
 * results.
 */
#pragma once
// The sign-in. Its reply is the account's whole data; its `AuthKey` goes out with every later
// request, and the player data looks packages up in its package lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/CDataNet.h"
#include "net/NetEquipRecord.h"
#include "net/NetIdTextRecord.h"
#include "net/NetMailRecord.h"
#include "net/NetMissionFlagRecord.h"
#include "net/NetMissionRecord.h"
#include "net/NetPackageRecord.h"
#include "net/NetProductCountRecord.h"
#include "net/NetProductRecord.h"
#include "net/NetRecommendPackageRecord.h"
#include "net/NetStageRecord.h"
#include "net/NetTimedValueRecord.h"
#include "net/NetWeaponRecord.h"

class CDataNetPlayerLoginReq : public NetRequestBase {
public:
    // Optional, so a channel that was never set can be told from one set to an empty text.
    std::optional<std::string> Channel;
    std::optional<std::string> ChannelId;
    std::optional<std::string> LoginText1;
    std::optional<std::string> LoginText2;
    int LoginValue = 0;
    std::optional<std::string> LoginText3;

    CDataNetPlayerLoginReq() { CommandName = "ReqPlayerLogin"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("Channel", self.Channel);
        v("ChannelId", self.ChannelId);
        v("LoginText1", self.LoginText1);
        v("LoginText2", self.LoginText2);
        v("LoginValue", self.LoginValue);
        v("LoginText3", self.LoginText3);
    }

protected:
    void Dispose(bool disposing) override {
        // Returns the optionals to the unset state, not to an empty text. LoginValue is a plain
        // integer and is left as it is.
        Channel.reset();
        ChannelId.reset();
        LoginText1.reset();
        LoginText2.reset();
        LoginText3.reset();
        NetRequestBase::Dispose(disposing);
    }
};

class CDataNetPlayerLoginRes : public NetResponseBase {
public:
    // 64 bits wide, so keep it in a 64-bit type when copying; an int would cut off values above
    // 2147483647.
    std::int64_t Uid = 0;
    std::string AuthKey;
    bool bLoginFlag = false;
    std::vector<NetIdTextRecord> NameList;
    int AttendanceValue1 = 0;
    int AttendanceValue2 = 0;
    std::vector<NetTimedValueRecord> TimedValueList;
    // Missions come in two lists of different record types: this one and the flags below. The
    // mission refresh request carries the same pair.
    std::vector<NetMissionRecord> MissionList;
    std::vector<NetMissionFlagRecord> MissionFlagList;
    int Amount1 = 0;
    int Amount2 = 0;
    int Amount3 = 0;
    int Amount4 = 0;
    int SelectedCharacter = 0;
    int SelectedPet = 0;
    std::vector<int> IntList1;
    std::vector<int> IntList2;
    std::vector<NetEquipRecord> EquipList;
    int LoginValue2 = 0;
    // Shares its record type with StageList2, so swapping the two lists compiles without a
    // warning.
    std::vector<NetStageRecord> StageList1;
    std::vector<NetStageRecord> StageList2;
    std::vector<NetWeaponRecord> WeaponList;
    int EquippedWeapon = 0;
    std::vector<NetProductRecord> ProductList;
    std::vector<NetMailRecord> MailList;
    std::vector<NetRecommendPackageRecord> RecommendPackageList;
    std::vector<NetPackageRecord> PackageList;
    std::vector<NetProductCountRecord> ProductCountList;

    // Nothing when the list has no such entry.
    const NetPackageRecord* FindPackage(const std::string& packageId) const;
    // Keyed by an integer product index, unlike FindPackage, which compares a text. With indexes
    // 5, 7, 7 in the list, 7 gives the second entry and 9 gives null, so test the result before
    // use.
    const NetRecommendPackageRecord* FindRecommendPackage(int productIdx) const;

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        // The base's reply members come first, then this reply's in the order they are declared. A
        // member declared above but not listed here would keep its default, whatever the server
        // sent.
        NetResponseBase::Members(self, v);
        v("Uid", self.Uid);
        v("AuthKey", self.AuthKey);
        v("bLoginFlag", self.bLoginFlag);
        v("NameList", self.NameList);
        v("AttendanceValue1", self.AttendanceValue1);
        v("AttendanceValue2", self.AttendanceValue2);
        v("TimedValueList", self.TimedValueList);
        v("MissionList", self.MissionList);
        v("MissionFlagList", self.MissionFlagList);
        v("Amount1", self.Amount1);
        v("Amount2", self.Amount2);
        v("Amount3", self.Amount3);
        v("Amount4", self.Amount4);
        v("SelectedCharacter", self.SelectedCharacter);
        v("SelectedPet", self.SelectedPet);
        v("IntList1", self.IntList1);
        v("IntList2", self.IntList2);
        v("EquipList", self.EquipList);
        v("LoginValue2", self.LoginValue2);
        v("StageList1", self.StageList1);
        v("StageList2", self.StageList2);
        v("WeaponList", self.WeaponList);
        v("EquippedWeapon", self.EquippedWeapon);
        v("ProductList", self.ProductList);
        v("MailList", self.MailList);
        v("RecommendPackageList", self.RecommendPackageList);
        v("PackageList", self.PackageList);
        v("ProductCountList", self.ProductCountList);
    }
};

// The third template argument replaces the default reply, which is how the command comes to hold
// the account lists.
class CDataNetPlayerLogin : public CDataNet<CDataNetPlayerLogin, CDataNetPlayerLoginReq, CDataNetPlayerLoginRes> {
public:
    CDataNetPlayerLogin(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
