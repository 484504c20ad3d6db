// Creation order, defaults of a first start, the round trip of every saved value through a restart,
// the pattern keys, and the start-up check of the save keys.
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "GameDataTestFixture.h"
#include "engine/core/Time.h"
#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"

using playerdata_test::GameDataTest;

namespace {
// Counted within the year: 31 days of January + 28 of February + 10 = 69. The test clock has to
// stand on that date for the first login day to match.
constexpr int kDay = 69;  // 10 March 2026
}

TEST_F(GameDataTest, FirstStartOnKoreanDeviceSavesLanguageAndTheListedDefaults) {
    // Has to be set before Create, because the language is chosen and saved while the manager is
    // being created, not in the load step.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    GameDataManager* data = Create();
    // Start-up has two steps. Create reads the tables and the language, and the lists stay empty
    // and IsInitialized false until LoadAllSavedData has run.
    EXPECT_FALSE(data->IsInitialized);
    EXPECT_EQ(data->Language, 1);
    EXPECT_EQ(data->Save().Load<int>("LANGUAGE"), 1);
    EXPECT_EQ(data->Uid, -1);
    EXPECT_FALSE(data->HasMigrationOnRemoveServer);
    EXPECT_TRUE(data->OwnedEquipList.empty());
    EXPECT_TRUE(data->UnlockedPlayerList.empty());
    EXPECT_EQ(data->ConfigRow.MAX_LV_WEAPON, "10/20/30");

    data->LoadAllSavedData();
    EXPECT_TRUE(data->IsInitialized);
    PlayerSaveStore& save = data->Save();
    EXPECT_EQ(save.Load<int>("FIRSTLOGINDAY"), kDay);
    EXPECT_FALSE(save.Load<bool>("BGM_MUTE"));
    EXPECT_FALSE(save.Load<bool>("SFX_MUTE"));
    EXPECT_FALSE(save.Load<bool>("FPS60"));  // a modest device
    // Players are numbered from 1 but stored from index 0, so the first entry is player 1, the
    // only one unlocked at the start.
    std::vector<bool> players(12, false);
    players[0] = true;
    EXPECT_EQ(save.Load<std::vector<bool>>("UNLOCKED_PLAYER"), players);
    EXPECT_EQ(save.Load<std::vector<bool>>("UNLOCKED_PET"), std::vector<bool>(12, false));
    // Defaults that are not saved.
    EXPECT_TRUE(data->Vibration);
    // A missing key reads as the default, so these values work without being written. The weapon
    // level below likewise reads 1 with no key saved.
    EXPECT_FALSE(save.KeyExists("VIBRATION"));
    EXPECT_FALSE(save.KeyExists("FMT_WLEVEL_Pistol"));
    EXPECT_EQ(data->GetWeaponLevel(WeaponType::Pistol), 1);
    EXPECT_EQ(data->GetWeaponGrade(WeaponType::Pistol), 1);
    EXPECT_EQ(data->GetEquippedWeaponId(), 101001);
    EXPECT_FALSE(data->IsWeaponOwned(WeaponType::Katana));
    // The id can be asked for before the weapon is owned. Katana is weapon 2, which gives the 102
    // in 102001.
    EXPECT_EQ(data->GetWeaponIdFor(WeaponType::Katana), 102001);
    EXPECT_EQ(data->UnlockedStage, 1);
    EXPECT_EQ(data->SelectPlayer, 1);
    EXPECT_EQ(data->SelectPet, -1);
    EXPECT_EQ(data->LastRecvAttendanceDate, -1);
    ASSERT_NE(data->BattleWeaponSkillLevels, nullptr);
    EXPECT_EQ(*data->BattleWeaponSkillLevels, (WeaponSkillLevelArray{1, 0, 0}));
    // Compares the pointers, not the contents: a level added through the manager must show up in
    // the battle record too.
    EXPECT_EQ(data->BattleWeaponSkillLevels, data->BattleRecord->WeaponSkillLevels);  // shared, not copied
    // Each of the three stages in the tables gets one record for normal and one for hard, with
    // nothing saved yet.
    EXPECT_EQ(data->NormalStageRecordDict.size(), 3u);
    EXPECT_EQ(data->HardStageRecordDict.at(2).Difficulty, 2);
}

TEST_F(GameDataTest, SavedLanguageWinsOverTheDevice) {
    // The first manager saves 6. The device then switches to Arabic, which would give 3 on a first
    // start, so reading 6 proves that the saved value came first.
    Create()->SetLanguage(6);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Arabic);
    EXPECT_EQ(Create()->Language, 6);
}

TEST_F(GameDataTest, StrongDeviceDefaultsTo60FramesPerSecond) {
    // Must come before Start, since the load step picks the frame rate default from the device
    // figures when none is saved.
    GameDataManager::SetDeviceGraphicsInfo({8192, 64});
    GameDataManager* data = Start();
    EXPECT_TRUE(data->Fps60);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    data->SetFps60(false);
    // The setter acts on the engine at once, changing the target frame rate as well as the fixed
    // time step, with no restart needed.
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.03f);
}

TEST_F(GameDataTest, PatternKeysFormatPerItem) {
    GameDataManager* data = Create();
    EXPECT_EQ(data->GetEquipSlotKey(7), "FMT_EQLIST_7");
    EXPECT_EQ(data->GetStageRecordKey(3, 2), "FMT_STAGE_RECORD_3_h");
    EXPECT_EQ(data->GetStageRecordKey(3, 1), "FMT_STAGE_RECORD_3_n");
    // Only difficulty 2 gets the ending h. Difficulties 0 and 1 share the key ending in n, and so
    // the same saved record.
    EXPECT_EQ(data->GetStageRecordKey(3, 0), "FMT_STAGE_RECORD_3_n");
    // Weapon and package keys contain the enumerator's name, not its number, so renaming an
    // enumerator would cut players off from the values saved under the old name.
    EXPECT_EQ(data->GetWeaponLevelKey(WeaponType::LuckyRifle), "FMT_WLEVEL_LuckyRifle");
    EXPECT_EQ(data->GetWeaponGradeKey(WeaponType::Pistol), "FMT_WGRADE_Pistol");
    EXPECT_EQ(data->GetRecommendPackageKey(PackageType::ShopPack_Katana), "FMT_RECOMMPACK_ShopPack_Katana");
    EXPECT_EQ(data->GetShopPackRedDotKey(PackageType::WPack_Bow), "FMT_SHOPPACKREDDOT_WPack_Bow");
    EXPECT_EQ(data->GetPurchaseRecordKey(5013), "FMT_PURCHASELIST_5013");
    EXPECT_EQ(data->GetMissionKey(12), "FMT_MISSION_12");
    // The flag becomes 1 for true and 2 for false, not 1 and 0.
    EXPECT_EQ(data->GetMissionPointRewardKey(true), "FMT_MISSIONPOINTREWARD_1");
    EXPECT_EQ(data->GetMissionPointRewardKey(false), "FMT_MISSIONPOINTREWARD_2");
}

TEST_F(GameDataTest, RecordTextsWriteEveryPieceAndReadBack) {
    StageClearRecord stage(4, 2);
    stage.Cleared = true;
    stage.BestPlayTime = 185.25f;
    stage.Flag2 = true;
    // The order is stage, difficulty name, cleared, best time, then the three flags. Reading goes
    // by position, so moving a field would misread records already saved.
    EXPECT_EQ(GameDataManager::StageRecordToText(stage), "4/Hard/True/185.25/False/True/False");
    const StageClearRecord back = GameDataManager::ParseStageRecord(GameDataManager::StageRecordToText(stage));
    EXPECT_EQ(back.StageIndex, 4);
    EXPECT_EQ(back.Difficulty, 2);
    EXPECT_TRUE(back.Cleared && back.Flag2 && !back.Flag1 && !back.Flag3);
    EXPECT_FLOAT_EQ(back.BestPlayTime, 185.25f);

    const OwnedEquipRecord piece(9, 2013005, 4, true);
    // Level, grade, part and set are written after the id: 5, S for grade 4, Armor for part 2 and
    // Bio for set class 3.
    EXPECT_EQ(GameDataManager::OwnedEquipToText(piece), "9/2013005/True/5/S/Armor/Bio");
    // Reading is more lenient than writing: it takes a lower-case true and ignores extra fields at
    // the end. The grade is not part of the id and comes back from the letter S.
    const OwnedEquipRecord readPiece = GameDataManager::ParseOwnedEquip("9/2013005/true/5/S/Armor/Bio/extra/");
    EXPECT_EQ(readPiece.Grade, 4);
    EXPECT_EQ(readPiece.Part, 2);
    EXPECT_EQ(readPiece.SetClass, 3);
    EXPECT_TRUE(readPiece.Equipped);

    const CooldownTimerRecord timer(5005, engine::DateTime(2026, 12, 25, 13, 5, 9), 3600, false);
    // The fields are split by a bar here because the date itself contains slashes. The date is
    // written month first, with a 24-hour clock.
    EXPECT_EQ(GameDataManager::RecommendPackageToText(timer), "5005|12/25/2026 13:05:09|3600|False");
    // Texts written with a separator after the last field read the same.
    const StageClearRecord trailing = GameDataManager::ParseStageRecord("4/Hard/True/185.25/False/True/True/");
    EXPECT_TRUE(trailing.Cleared && trailing.Flag2 && trailing.Flag3);
    const CooldownTimerRecord trailingTimer = GameDataManager::ParseRecommendPackage("5005|12/25/2026 13:05:09|3600|True|");
    EXPECT_EQ(trailingTimer.Duration, 3600);
    EXPECT_TRUE(trailingTimer.Bought);
    // An empty text gives a record of zeros instead of an exception.
    const CooldownTimerRecord empty = GameDataManager::ParseRecommendPackage("");
    EXPECT_EQ(empty.PackageId, 0);
    EXPECT_EQ(empty.Start.Ticks(), 0);
}

TEST_F(GameDataTest, EveryValueTypeSurvivesARestart) {
    GameDataManager* data = Start();
    data->SetGold(1234);
    data->SetGem(56);
    data->SetChip(78);
    // Too large for 32 bits, so the id survives only if it stays 64 bits wide through saving and
    // loading.
    data->SetUid(9'000'000'000LL);
    data->SetAdFree(true);
    data->SetBgmMute(true);
    data->SetSfxMute(true);
    data->SetVibration(false);
    data->SetCheckCoppa(true);
    // Differs from the default on this device, which is false, so a lost value would show. The
    // other values are chosen the same way.
    data->SetFps60(true);
    data->SetNoticeStr("[{\"lang\":0,\"msg\":\"hi\"}]");
    data->SetLastNoticeRecv(12);
    data->SetLastLogin(68);
    data->SetConsecutiveFailCount(2);
    data->AddWeaponNewlyUnlocked(WeaponType::LuckyRifle);
    data->MarkRecommendPackageBought(PackageType::ShopPack_Daily);
    data->SetFreeProductReceived(10, "03/10/2026 09:00:00");
    data->SetUnlockedStage(3);
    data->SetSelectedPlayer(2);
    data->SetSelectedPet(4);
    data->SetAccessDaySum(5);
    data->SetLastRecvAttendanceDate(68);
    data->SetEquippedWeapon(WeaponType::Katana);
    data->UnlockPlayer(3);
    data->UnlockPet(2);
    data->SetHasMigrationOnRemoveServer(true);
    auto head = data->AddEquipment(1001002, 3);
    data->AddEquipment(2003005, 1);
    data->EquipItem(head.get());
    data->MarkStageCleared(2, 2);
    // Sets only the hard record of stage 2; the check after the restart makes sure that the normal
    // record of that stage is untouched.
    data->SetStageRecordFlag3(2, 2);
    data->SetWeaponLevel(WeaponType::Katana, 4);
    data->WeaponGradeUp(WeaponType::Katana);
    data->AddPurchaseRecord(5001);
    // The second purchase of the same product adds to its record instead of replacing it, hence
    // the count of 2 below.
    data->AddPurchaseRecord(5001);
    data->ClearShopPackRedDot(PackageType::ShopPack_Rifle);
    data->AddRecommendPackage(PackageType::FirstPack);
    data->SetLanguage(3);

    // From here on data is the manager of a second start, so the values below must come from the
    // save and not from memory.
    data = Start();
    EXPECT_EQ(data->GoldCount, 1234);
    EXPECT_EQ(data->GemCount, 56);
    EXPECT_EQ(data->ChipCount, 78);
    EXPECT_EQ(data->Uid, 9'000'000'000LL);
    EXPECT_TRUE(data->AdFree);
    EXPECT_TRUE(data->BgmMute);
    EXPECT_TRUE(data->SfxMute);
    EXPECT_FALSE(data->Vibration);
    EXPECT_TRUE(data->CheckCoppa);
    EXPECT_TRUE(data->Fps60);
    EXPECT_EQ(data->GetCurrentNoticeText(), "");  // language is Arabic now
    // The notice is stored as a list of language and message pairs. Language 0 finds its text,
    // while Arabic, language 3, has no entry and gives an empty string above.
    EXPECT_EQ(data->GetNoticeStr(0), "hi");
    EXPECT_EQ(data->LastNoticeRecv, 12);
    EXPECT_EQ(data->LastLogin, 68);
    EXPECT_EQ(data->ConsecutiveFailCnt, 2);
    EXPECT_TRUE(data->IsWeaponNewlyUnlocked(WeaponType::LuckyRifle));
    // Holds because the clock is still on the day of the purchase.
    EXPECT_TRUE(data->IsDailyPackBoughtToday());
    EXPECT_EQ(data->RecvFreeDict.at(10), "03/10/2026 09:00:00");
    EXPECT_EQ(data->UnlockedStage, 3);
    EXPECT_EQ(data->SelectPlayer, 2);
    EXPECT_EQ(data->SelectPet, 4);
    EXPECT_EQ(data->AccessDaySum, 5);
    EXPECT_EQ(data->LastRecvAttendanceDate, 68);
    EXPECT_EQ(data->EquippedWeapon, 2);
    // Selecting player 2 above did not unlock it. Player 1 is open by default and player 3 was
    // unlocked.
    EXPECT_TRUE(data->IsPlayerUnlocked(1) && data->IsPlayerUnlocked(3) && !data->IsPlayerUnlocked(2));
    EXPECT_TRUE(data->IsPetUnlocked(2));
    EXPECT_TRUE(data->HasMigrationOnRemoveServer);
    // An ASSERT, because the lines below index into the list and would read past its end if a
    // piece were missing.
    ASSERT_EQ(data->OwnedEquipList.size(), 2u);
    EXPECT_EQ(data->OwnedEquipList[0]->TableId, 1001002);
    EXPECT_EQ(data->OwnedEquipList[0]->Grade, 3);
    EXPECT_TRUE(data->OwnedEquipList[0]->Equipped);
    EXPECT_TRUE(data->IsStageCleared(2, 2));
    EXPECT_FALSE(data->IsStageCleared(2, 1));
    EXPECT_TRUE(data->GetStageRecordFlag3(2, 2));
    EXPECT_EQ(data->GetWeaponLevel(WeaponType::Katana), 4);
    EXPECT_EQ(data->GetWeaponGrade(WeaponType::Katana), 2);
    EXPECT_EQ(data->GetPurchaseCount(5001), 2);
    ASSERT_TRUE(data->ShopPackRedDotDict.has_value());
    EXPECT_FALSE(data->GetShopPackRedDot(PackageType::ShopPack_Rifle));
    EXPECT_EQ(data->RecommendPackageDict->count(PackageType::FirstPack), 1u);
    EXPECT_EQ(data->Language, 3);
}

TEST_F(GameDataTest, ValuesSavedByAnotherProcessLoad) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child writes the save and leaves through _exit, which skips static destructors and exit
    // handlers and keeps it from running on into the remaining tests. Whatever it saved must
    // therefore already be in the file.
    if (child == 0) {
        // Starts as a failure and becomes 0 only after the last save, so an exception at any step
        // reaches the parent as exit code 1.
        int code = 1;
        try {
            GameDataManager* data = Start();
            data->SetGold(777);
            data->AddEquipment(2003005, 2);
            data->SetStageRecordFlag1(1, 1);
            code = 0;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    // The parent has to wait, or it could load before the child has finished writing.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    GameDataManager* data = Start();
    EXPECT_EQ(data->GoldCount, 777);
    ASSERT_EQ(data->OwnedEquipList.size(), 1u);
    EXPECT_EQ(data->OwnedEquipList[0]->Grade, 2);
    EXPECT_TRUE(data->GetStageRecordFlag1(1, 1));
}

TEST_F(GameDataTest, LoadStepOrdersEquipmentBySlotAndRestartsTheDailyPack) {
    // Create without the load step leaves room to plant saved texts, which LoadAllSavedData then
    // reads.
    GameDataManager* data = Create();
    // Slot 7 is saved before slot 3 on purpose: the list must come out ordered by slot, not by the
    // order of saving.
    data->Save().Save("FMT_EQLIST_7", GameDataManager::OwnedEquipToText(OwnedEquipRecord(7, 1001001, 1, false)));
    data->Save().Save("FMT_EQLIST_3", GameDataManager::OwnedEquipToText(OwnedEquipRecord(3, 2003005, 2, false)));
    // A text that cannot be read as equipment is skipped, so two pieces remain and loading goes
    // on.
    data->Save().Save("FMT_EQLIST_5", std::string("damaged"));
    // A bought daily pack whose 10 seconds ran out in 2020. Loading starts it afresh from now, for
    // 86400 seconds, one day, and not bought.
    const CooldownTimerRecord old(5010, engine::DateTime(2020, 1, 1), 10, true);
    data->Save().Save("FMT_RECOMMPACK_ShopPack_Daily", GameDataManager::RecommendPackageToText(old));
    data->LoadAllSavedData();
    ASSERT_EQ(data->OwnedEquipList.size(), 2u);
    EXPECT_EQ(data->OwnedEquipList[0]->Slot, 3);
    EXPECT_EQ(data->OwnedEquipList[1]->Slot, 7);
    const CooldownTimerRecord& daily = data->RecommendPackageDict->at(PackageType::ShopPack_Daily);
    // An exact match of two times, which only works with a clock that stands still during the
    // test.
    EXPECT_EQ(daily.Start, engine::Clock::LocalNow());
    EXPECT_EQ(daily.Duration, 86400);
    EXPECT_FALSE(daily.Bought);
}

TEST_F(GameDataTest, StageAddedAfterASaveGetsFreshRecordsWithoutSaving) {
    // Saves a cleared stage while the tables still hold three stages; the fourth is added before
    // the next start.
    Start()->MarkStageCleared(1, 1);
    Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
    Ostra79::TableStage extra;
    extra.STAGE_INDEX = 4;
    set.Get<Ostra79::TableStage>().Add(4, extra);
    WriteTables(set);
    GameDataManager* data = Start();
    EXPECT_TRUE(data->IsStageCleared(1, 1));
    ASSERT_EQ(data->NormalStageRecordDict.count(4), 1u);
    EXPECT_EQ(data->HardStageRecordDict.at(4).Difficulty, 2);
    // The new record exists in memory only. It can be built again from the table on each start, so
    // its key is not needed until the record changes.
    EXPECT_FALSE(data->Save().KeyExists("FMT_STAGE_RECORD_4_n"));
}

TEST_F(GameDataTest, ValidBattleRecordSetsTheCurrentStage) {
    GameDataManager* data = Create();
    StageRunRecord record;
    record.StageIndex = 2;
    record.Difficulty = 2;
    record.SpawnPeriodIndex = 3;
    data->Save().Save("BATTLE_DATA", StageRunRecord::ToText(record));
    scene_->HasStageChoice = true;
    // Loading reads the battle record and passes its stage and difficulty on to the scene, so the
    // record must be saved before this call.
    data->LoadAllSavedData();
    EXPECT_EQ(scene_->Stage, 2);
    EXPECT_EQ(scene_->Difficulty, 2);
    // The manager's list must point into the record just loaded. If it still pointed to an earlier
    // one, skills gained from now on would miss the record.
    EXPECT_EQ(data->BattleActiveSkills, data->BattleRecord->ActiveSkills);
}

TEST_F(GameDataTest, MissingOrSharedSaveKeyIsAStartUpError) {
    Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
    Ostra79::TableSet broken;
    // Copies every key row except 21, which leaves a table that is complete but for one key.
    for (const auto& row : set.Get<Ostra79::TableSaveKey>()) {
        if (row.SAVE_KEY_INDEX != 21) broken.Get<Ostra79::TableSaveKey>().Add(row.SAVE_KEY_INDEX, row);
    }
    set.Get<Ostra79::TableSaveKey>() = broken.Get<Ostra79::TableSaveKey>();
    WriteTables(set);
    // The exception comes from Create itself, so a faulty key table stops the start before the
    // load step.
    EXPECT_THROW(Create(), std::runtime_error);
}

TEST_F(GameDataTest, DeleteAllSavedDataStartsOver) {
    GameDataManager* data = Start();
    data->SetGold(50);
    data->DeleteAllSavedData();
    // Gold is read after a new start, so 0 means that the saved value is gone and not just the one
    // in memory.
    data = Start();
    EXPECT_EQ(data->GoldCount, 0);
}

TEST_F(GameDataTest, ValueOfAnotherTypeReadsAsItsDefaultAndStartUpGoesOn) {
    GameDataManager* data = Create();
    // Each key gets a value of the wrong type: a text for a number, a number for a list, and a
    // number for a record text.
    data->Save().Save("GOLD", std::string("lots"));
    data->Save().Save("UNLOCKED_PLAYER", 5);
    data->Save().Save("FMT_STAGE_RECORD_1_n", 17);
    // A good value among the bad ones, to show that one unreadable key does not cost the others.
    data->SetGem(9);
    data->LoadAllSavedData();
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_EQ(data->GoldCount, 0);
    EXPECT_EQ(data->GemCount, 9);
    // The unreadable list falls back to the first-start default, in which player 1 is unlocked,
    // not to an empty list.
    EXPECT_TRUE(data->IsPlayerUnlocked(1));
    EXPECT_FALSE(data->IsStageCleared(1, 1));
    // The replacement record carries its own stage number, 1, and not the 0 of an empty record.
    EXPECT_EQ(data->NormalStageRecordDict.at(1).StageIndex, 1);
}

// A number the saved value's type cannot hold (a foreign or edited save) is a value of another type
// too: the default, never a cast that is undefined or wraps.
TEST_F(GameDataTest, NumberBeyondTheValueTypeReadsAsItsDefault) {
    GameDataManager* data = Create();
    data->Save().Save("GOLD", 1e30);
    // A whole number, unlike the doubles around it: 2^40 = 1,099,511,627,776 is too large for a
    // 32-bit count.
    data->Save().Save("CHIP", std::int64_t{1} << 40);
    // Tests the lower limit, as 1e30 above tests the upper one.
    data->Save().Save("GEM", -1e300);
    // Here the number out of range is the key of a pair. The pair is left out, so the dictionary
    // ends up empty instead of holding the text under a wrong product.
    data->Save().SaveJson("RECVFREE", nlohmann::json::parse("[[2.18e22, \"01/01/2026 00:00:00\"]]"));
    data->LoadAllSavedData();
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_EQ(data->GoldCount, 0);
    EXPECT_EQ(data->ChipCount, 0);
    EXPECT_EQ(data->GemCount, 0);
    EXPECT_TRUE(data->RecvFreeDict.empty());
}
