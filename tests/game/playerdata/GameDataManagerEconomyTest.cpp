// Currencies, weapons, stage records, rewards, free products, packages and combat power.
#include <limits>

#include "GameDataTestFixture.h"
#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"

using playerdata_test::GameDataTest;

TEST_F(GameDataTest, CurrenciesClampToZeroAndTheIntRangeAndSaveAtOnce) {
    GameDataManager* data = Start();
    data->SetGold(300);
    // 300 - 500 would be -200 and is held at 0. The next check reads the save directly, without
    // any explicit save call in between.
    data->AddGold(-500);
    EXPECT_EQ(data->GoldCount, 0);
    EXPECT_EQ(data->Save().Load<int>("GOLD"), 0);
    // One below the top, so adding 10 would wrap to a negative number in 32 bits; the sum is held
    // at 2147483647.
    data->SetGem(std::numeric_limits<std::int32_t>::max() - 1);
    data->AddGem(10);
    EXPECT_EQ(data->GemCount, std::numeric_limits<std::int32_t>::max());
    // Amounts are 64 bits wide. Half of the minimum is far below the int range but leaves room for
    // the sum itself not to overflow.
    data->AddChip(std::numeric_limits<std::int64_t>::min() / 2);
    EXPECT_EQ(data->ChipCount, 0);
    // This variant has a floor of 1 instead of 0: 0 - 5 ends at 1.
    data->AddChipKeepOne(-5);
    EXPECT_EQ(data->ChipCount, 1);
    data->SetGold(40);
    // Spending is all or nothing: 41 of 40 is refused and leaves the count alone, while exactly 40
    // is allowed and leaves 0.
    EXPECT_FALSE(data->TrySpendGold(41));
    EXPECT_EQ(data->GoldCount, 40);
    EXPECT_TRUE(data->TrySpendGold(40));
    EXPECT_EQ(data->GoldCount, 0);
}

TEST_F(GameDataTest, LobbyCountersAreToldOnceForAZeroAdd) {
    GameDataManager* data = Start();
    // Differences are compared because starting up may already have updated the counter. The zero
    // add tells it once and the add of 5 twice, so the total goes from 1 to 3.
    const int before = lobby_->Gem.Updates;
    data->AddGem(0);
    EXPECT_EQ(lobby_->Gem.Updates - before, 1);
    data->AddGem(5);
    EXPECT_EQ(lobby_->Gem.Updates - before, 3);
    EXPECT_EQ(lobby_->Gem.Value, 5);
    EXPECT_TRUE(lobby_->Gem.Animated);
}

TEST_F(GameDataTest, UnlocksOutsideTheListsChangeNothing) {
    GameDataManager* data = Start();
    // Pet ids start at 1 and the list holds 12, so 13 is just past the end and 0 just before the
    // start. Neither may grow the list or set an entry.
    data->UnlockPet(13);
    data->UnlockPet(0);
    EXPECT_EQ(data->Save().Load<std::vector<bool>>("UNLOCKED_PET"), std::vector<bool>(12, false));
    EXPECT_FALSE(data->IsPetUnlocked(13));
}

TEST_F(GameDataTest, DailyAccessCountsOncePerDayOfYearAndRefreshesTheLobbysRedDots) {
    GameDataManager* data = Start();
    // 10 March 2026 is day 69 (31 + 28 + 10). The second call on that day has the same number and
    // counts nothing.
    data->CheckDailyAccess(engine::DateTime(2026, 3, 10, 8, 0, 0));
    data->CheckDailyAccess(engine::DateTime(2026, 3, 10, 23, 0, 0));
    EXPECT_EQ(data->AccessDaySum, 1);
    EXPECT_EQ(lobby_->RedDotRefreshes, 1);
    data->CheckDailyAccess(engine::DateTime(2027, 3, 11));  // day 70: same number a year on would not count
    EXPECT_EQ(data->AccessDaySum, 2);
    // 31 + 29 + 10 = 70, the number stored by the visit on 11 March 2027. Only the day number is
    // compared, so neither the count nor the red dots move.
    data->CheckDailyAccess(engine::DateTime(2028, 3, 10));  // day 70 of a leap year
    EXPECT_EQ(data->AccessDaySum, 2);
    EXPECT_EQ(lobby_->RedDotRefreshes, 2);
}

TEST_F(GameDataTest, WeaponLevelsGradesAndGradeUpTest) {
    GameDataManager* data = Start();
    // Without a weapon to raise, the call still plays the level-up sound, and exactly once.
    data->WeaponLevelUp(WeaponType::None);
    EXPECT_EQ(scene_->Sounds, std::vector<SoundType>{SoundType::WeaponLevelup});
    EXPECT_EQ(data->GetWeaponMaxLevelForGrade(2), 20);
    // A grade outside the known ones gives a maximum level of 1.
    EXPECT_EQ(data->GetWeaponMaxLevelForGrade(4), 1);
    EXPECT_FALSE(data->CanWeaponGradeUp(WeaponType::Pistol));  // 50 chips needed
    data->SetChip(50);
    EXPECT_TRUE(data->CanWeaponGradeUp(WeaponType::Pistol));
    // Two steps lead from grade 1 to 3, the top, where a further step is refused by the check and
    // ignored by the call.
    data->WeaponGradeUp(WeaponType::Pistol);
    data->WeaponGradeUp(WeaponType::Pistol);
    EXPECT_EQ(data->GetWeaponGrade(WeaponType::Pistol), 3);
    EXPECT_FALSE(data->CanWeaponGradeUp(WeaponType::Pistol));
    data->WeaponGradeUp(WeaponType::Pistol);  // never above 3
    EXPECT_EQ(data->GetWeaponGrade(WeaponType::Pistol), 3);
    EXPECT_EQ(data->Save().Load<int>("FMT_WGRADE_Pistol"), 3);
    data->WeaponLevelUp(WeaponType::Pistol);
    // The weapon id carries the level: 101001 is the Pistol at level 1, so one level up gives
    // 101002.
    EXPECT_EQ(data->GetEquippedWeaponId(), 101002);
}

TEST_F(GameDataTest, NewlyUnlockedWeaponNamesMatchWhole) {
    GameDataManager* data = Start();
    // The names are kept in one comma-separated string, and "Rifle" is also the end of
    // "LuckyRifle". A plain substring search would report Rifle as new here, and clearing it below
    // could cut into the longer name.
    data->AddWeaponNewlyUnlocked(WeaponType::LuckyRifle);
    EXPECT_FALSE(data->IsWeaponNewlyUnlocked(WeaponType::Rifle));
    data->AddWeaponNewlyUnlocked(WeaponType::Rifle);
    // Adding a name that is already listed does not repeat it.
    data->AddWeaponNewlyUnlocked(WeaponType::Rifle);
    EXPECT_EQ(data->NewUnlockByStageClearW, "LuckyRifle,Rifle");
    data->ClearWeaponNewlyUnlocked(WeaponType::Rifle);
    EXPECT_TRUE(data->IsWeaponNewlyUnlocked(WeaponType::LuckyRifle));
    EXPECT_EQ(data->Save().Load<std::string>("NEWUNLOCKBYSTAGECLEAR_W"), "LuckyRifle");
    EXPECT_TRUE(data->HasAnyWeaponNewlyUnlocked());
}

TEST_F(GameDataTest, StageRecordTiesSaveAndLowerTimesDoNot) {
    GameDataManager* data = Start();
    data->UpdateStageBestValue(200.0f);  // no stage chosen: nothing
    EXPECT_FALSE(data->Save().KeyExists(data->GetStageRecordKey(2, 1)));
    scene_->HasStageChoice = true;
    scene_->Stage = 2;
    scene_->Difficulty = 1;
    data->UpdateStageBestValue(200.0f);
    const std::string key = data->GetStageRecordKey(2, 1);
    ASSERT_TRUE(data->Save().KeyExists(key));
    // The key is removed as a probe: if it comes back, the next update wrote the record. 185.2 is
    // below 200 and must not write, while an equal 200 must, although the value does not change.
    data->Save().DeleteKey(key);
    data->UpdateStageBestValue(185.2f);
    EXPECT_FALSE(data->Save().KeyExists(key));
    EXPECT_FLOAT_EQ(data->GetStageBestValue(2, 1), 200.0f);
    data->UpdateStageBestValue(200.0f);
    EXPECT_TRUE(data->Save().KeyExists(key));

    // For a stage without a record the two flags have different defaults: the first reads true,
    // the second false.
    EXPECT_TRUE(data->GetStageRecordFlag1(99, 1));
    EXPECT_FALSE(data->GetStageRecordFlag2(99, 1));
    data->MarkStageCleared(3, 2);
    EXPECT_TRUE(data->IsStageCleared(3, 2));
    EXPECT_FALSE(data->IsStageCleared(3, 1));
    // A flag set with difficulty 0 must not end up in the record of difficulty 1.
    data->SetStageRecordFlag2(1, 0);
    EXPECT_FALSE(data->Save().KeyExists(data->GetStageRecordKey(1, 1)));
    EXPECT_FALSE(data->IsStageCleared(0, 1));
}

TEST_F(GameDataTest, RewardRollsAreFixedByTheSeed) {
    GameDataManager* data = Start();
    auto roll = [&] {
        // Seeded inside the lambda, so both runs start from the same random state; seeding once
        // outside would let the second run continue where the first stopped.
        engine::Random::InitState(777);
        std::vector<int> ids;
        for (int i = 0; i < 20; ++i) {
            const auto items = data->RollRewardItems(1);
            for (const Ostra79::TableItem* item : *items) ids.push_back(item->ITEM_INDEX);
        }
        return ids;
    };
    const std::vector<int> first = roll();
    EXPECT_EQ(first, roll());
    ASSERT_EQ(first.size(), 80u);  // 2 fixed + 2 picks each time
    EXPECT_EQ(first[0], 7);
    EXPECT_EQ(first[1], 8);
    EXPECT_TRUE(first[2] == 9 || first[2] == 10);
    // A set answers to the roll of its own kind only: set 1 holds items and set 2 equipment. The
    // wrong kind and the unknown set 42 both give no value, not an empty list.
    EXPECT_FALSE(data->RollRewardItems(2).has_value());  // an equipment set
    EXPECT_FALSE(data->RollRewardEquipments(1).has_value());
    EXPECT_FALSE(data->RollRewardItems(42).has_value());
    const auto equipment = data->RollRewardEquipments(2);
    ASSERT_TRUE(equipment.has_value());
    EXPECT_EQ(equipment->front()->EQ_INDEX, 1001001);
}

TEST_F(GameDataTest, GoodsRewardsScaleOnlyGoldWithHalvesToEven) {
    GameDataManager* data = Start();
    // The unscaled gold counts are 5 and 3. Rounding halves up would turn 4.5 into 5, and rounding
    // them down would turn 7.5 into 7, so the two entries together pin rounding to even.
    const auto entries = data->RollGoodsRewards(3, StageRewardType::StageClear, 1.5f);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], StageRewardEntry(2, 1, 8));  // 7.5 -> 8
    EXPECT_EQ(entries[1], StageRewardEntry(2, 1, 4));  // 4.5 -> 4
    EXPECT_EQ(entries[2], StageRewardEntry(2, 2, 5));  // gems unscaled
    EXPECT_FLOAT_EQ(data->GetRewardFactor(), 1.0f);
    data->MarkStageCleared(1, 1);
    // The factor comes from the stage before the unlocked one, so it changes when stage 3 is
    // unlocked and not already at stage 2.
    data->SetUnlockedStage(2);
    EXPECT_FLOAT_EQ(data->GetRewardFactor(), 1.0f);  // stage 1's GOLD_VAR
    data->SetUnlockedStage(3);
    EXPECT_FLOAT_EQ(data->GetRewardFactor(), 1.5f);
    EXPECT_EQ(data->ScaleRewardCount(5), 8);
}

TEST_F(GameDataTest, FreeProductsBySameDayAndByWait) {
    GameDataManager* data = Start();
    const Ostra79::TableProduct& perDay = *data->GetProductRow(10);
    const Ostra79::TableProduct& perTime = *data->GetProductRow(11);
    EXPECT_TRUE(data->IsFreeProductAvailable(perDay, engine::Clock::LocalNow()));
    data->SetFreeProductReceived(11, "03/10/2026 10:00:00");
    // The wait of this product is one hour and must be exceeded: exactly 3600 seconds is too
    // early, 3601 is enough.
    EXPECT_FALSE(data->IsFreeProductAvailable(perTime, engine::DateTime(2026, 3, 10, 11, 0, 0)));
    EXPECT_TRUE(data->IsFreeProductAvailable(perTime, engine::DateTime(2026, 3, 10, 11, 0, 1)));
    // The per-day rule asks whether the day number differs, not whether it is larger: 31 December
    // is day 365 and 1 January day 1, and the product is available again.
    data->SetFreeProductReceived(10, "12/31/2025 20:00:00");
    EXPECT_TRUE(data->IsFreeProductAvailable(perDay, engine::DateTime(2026, 1, 1)));
    data->SetFreeProductReceived(10, "02/09/2025 20:00:00");  // day 40 of last year
    EXPECT_FALSE(data->IsFreeProductAvailable(perDay, engine::DateTime(2026, 2, 9, 9, 0, 0)));
    // Text that is no date leaves the product unavailable, even though the received time then
    // reads as 1 January 2000, a different day from today's.
    data->SetFreeProductReceived(10, "garbage");
    EXPECT_FALSE(data->IsFreeProductAvailable(perDay, engine::Clock::LocalNow()));
    EXPECT_EQ(data->GetFreeProductReceivedTime(10), engine::DateTime(2000, 1, 1));
}

TEST_F(GameDataTest, RecommendedPackageListsSortAndPutABoughtDailyPackLast) {
    GameDataManager* data = Start();
    // The daily pack is offered without having been added. An empty list is reported as no value,
    // as the next line shows.
    EXPECT_EQ(*data->GetRecommendPackageList(false, true), std::vector<PackageType>{PackageType::ShopPack_Daily});
    EXPECT_FALSE(data->GetRecommendPackageList(true, false).has_value());
    EXPECT_TRUE(data->IsRecommendPackageEligible(PackageType::FirstPack));
    // Added out of order on purpose: the lists below come back sorted by package type, and each
    // flag selects its own group.
    data->AddRecommendPackage(PackageType::ShopPack_Vip_1);
    data->AddRecommendPackage(PackageType::WPack_ShotGun);
    data->AddRecommendPackage(PackageType::FirstPack);
    EXPECT_FALSE(data->IsRecommendPackageEligible(PackageType::WPack_Bow));  // a weapon pack runs
    EXPECT_FALSE(data->IsRecommendPackageEligible(PackageType::ChipPack_1));
    EXPECT_EQ(*data->GetRecommendPackageList(true, false),
              (std::vector<PackageType>{PackageType::FirstPack, PackageType::WPack_ShotGun}));
    EXPECT_EQ(*data->GetRecommendPackageList(false, true),
              (std::vector<PackageType>{PackageType::ShopPack_Daily, PackageType::ShopPack_Vip_1}));
    // Buying the daily pack does not remove it; it moves from the front of the list to the end.
    data->MarkRecommendPackageBought(PackageType::ShopPack_Daily);
    EXPECT_EQ(*data->GetRecommendPackageList(false, true),
              (std::vector<PackageType>{PackageType::ShopPack_Vip_1, PackageType::ShopPack_Daily}));

    // A timer stays after it runs out, and an expired one is not added again.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 14, 0, 0));
    EXPECT_TRUE(data->IsRecommendPackageFinished(PackageType::FirstPack));
    data->AddRecommendPackage(PackageType::FirstPack);
    EXPECT_FALSE(data->RecommendPackageDict->at(PackageType::FirstPack).IsActive());
    // The shotgun pack has run out as well, so it no longer blocks another weapon pack.
    EXPECT_TRUE(data->IsRecommendPackageEligible(PackageType::WPack_Bow));
}

// The offers are the saved timers' alone: reward draws under other seeds, a restart and a second
// add change neither the list nor when an offer started, and an offer leaves once its time is up.
TEST_F(GameDataTest, RecommendedPackagesKeepTheirTimersWhateverTheDrawsAndARestart) {
    using P = PackageType;
    // The drawn items are thrown away; the calls serve to move the random state on, which must not
    // influence the offers.
    auto drawSome = [](GameDataManager* data, std::uint32_t seed) {
        engine::Random::InitState(seed);
        for (int i = 0; i < 5; ++i) data->RollRewardItems(1);
    };
    GameDataManager* data = Start();
    drawSome(data, 99);
    data->AddRecommendPackage(P::ShopPack_Vip_1);
    drawSome(data, 100);
    data->AddRecommendPackage(P::FirstPack);
    const std::vector<P> offered{P::FirstPack, P::ShopPack_Daily, P::ShopPack_Vip_1};
    EXPECT_EQ(*data->GetRecommendPackageList(true, true), offered);

    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 30, 0));
    // A second Start on the same save plays the restart, half an hour after the offers began.
    data = Start();
    drawSome(data, 7);
    data->AddRecommendPackage(P::FirstPack);
    EXPECT_EQ(*data->GetRecommendPackageList(true, true), offered);
    const CooldownTimerRecord& first = data->RecommendPackageDict->at(P::FirstPack);
    EXPECT_EQ(first.Start, engine::DateTime(2026, 3, 10, 12, 0, 0));
    // The offer lasts an hour: begun at 12:00 and read at 12:30, it has 1800 seconds left. Had the
    // second add restarted it, 3600 would remain.
    EXPECT_EQ(first.GetRemainSeconds(), 1800);

    // One second past the hour both added offers are gone, and the daily pack, which needs no add,
    // remains.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 13, 0, 1));
    EXPECT_EQ(*data->GetRecommendPackageList(true, true), (std::vector<P>{P::ShopPack_Daily}));
}

TEST_F(GameDataTest, RedDotsAndPurchaseCounts) {
    GameDataManager* data = Start();
    data->ClearShopPackRedDot(PackageType::ShopPack_Katana);
    // Clearing a dot also fills the dictionary, which is optional, and saves the cleared state
    // under the package's own key.
    EXPECT_TRUE(data->ShopPackRedDotDict.has_value());
    EXPECT_FALSE(data->Save().Load<bool>("FMT_SHOPPACKREDDOT_ShopPack_Katana"));
    data->AddRecommendPackage(PackageType::ShopPack_Rifle);
    EXPECT_TRUE(data->GetShopPackRedDot(PackageType::ShopPack_Rifle));
    EXPECT_TRUE(data->HasAnyWeaponPackRedDot());
    data->AddPurchaseRecord(5001);
    data->AddPurchaseRecord(5013);
    // Two products were recorded but the total is 1, so not every purchase record counts towards
    // it.
    EXPECT_EQ(data->GetPurchaseCountTotal(), 1);
    EXPECT_TRUE(data->IsRecommendPackageEligible(PackageType::ShopPack_Vip_1));
    EXPECT_FALSE(data->IsRecommendPackageEligible(PackageType::ShopPack_Vip_2));
    // Without a login list both lookups return null, so callers must check the result.
    EXPECT_EQ(data->FindLoginListEntryByKey("any"), nullptr);
    EXPECT_EQ(data->FindLoginListEntryById(3), nullptr);
}

// Character 1 (ATK 10, HP 100, SPEED 5, CRI 1.5, CRI_RATE 0.1, RECOVERY 2, STATUS_EFF 0.5,
// RESIST 0.25, MELEE 0.2, RANGE 0.3), the Pistol at level 1 (ATK 15) and the worn armour
// (HP +50, Critical +0.5): Atk 25, Critical 2, HP 150.
// 2 * 25 * (54 * 2 * 0.1 + 6 * 0.2 + 6 * 0.3 + 6 * 0.5) + 0.2 * 150 * (12 * 2 + 0.1 * 5 + 8 * 0.25)
// = 2 * 25 * 16.8 + 30 * 26.5 = 840 + 795 = 1635.
TEST_F(GameDataTest, CombatPowerMatchesTheHandComputedFixture) {
    GameDataManager* data = Start();
    auto armor = data->AddEquipment(2003005, 1);
    data->EquipItem(armor.get());
    // Neighbouring floats near 1635 lie about 0.00012 apart, so the tolerance allows a few
    // rounding steps and no real difference.
    EXPECT_NEAR(data->GetCombatPower(1, 101001), 1635.0f, 1e-3f);
    EXPECT_FLOAT_EQ(data->GetPlayerBaseStat(StatType::Atk, data->GetPlayerRow(1), data->GetEquippedStatBonuses()), 25.0f);
    // An unknown weapon or an unknown character makes the whole power 0, not a partial sum.
    EXPECT_EQ(data->GetCombatPower(1, 999), 0.0f);
    EXPECT_EQ(data->GetCombatPower(2, 101001), 0.0f);
    data->SetEquippedWeapon(WeaponType::Rifle);  // no row: no attack
    EXPECT_EQ(data->GetPlayerBaseStat(StatType::Atk, data->GetPlayerRow(1), std::nullopt), 0.0f);
}

TEST_F(GameDataTest, EquipmentBonusesAndSetStats) {
    GameDataManager* data = Start();
    auto head = data->AddEquipment(1001001, 1);
    auto armor = data->AddEquipment(2003005, 1);
    data->EquipItem(head.get());
    data->EquipItem(armor.get());
    const StatMap bonuses = data->GetEquippedStatBonuses();
    ASSERT_TRUE(bonuses.has_value());
    // The armour gives 50 of this, as in the fixture above, and the head piece the other 50.
    EXPECT_FLOAT_EQ(GameDataManager::GetStatBonus(bonuses, StatType::Hp), 100.0f);
    EXPECT_EQ(bonuses->count(StatType::Atk), 0u);  // a zero bonus adds no entry
    // The map of a single piece does keep its Atk entry; it is the sum over the worn pieces that
    // leaves zero entries out.
    EXPECT_EQ(data->GetEquipmentStatMap(data->GetEquipmentRow(1001001))->count(StatType::Atk), 1u);
    EXPECT_FLOAT_EQ(data->GetEquipClassStat(EquipSetType::Leather), 0.125f);
    EXPECT_FLOAT_EQ(data->GetEquipClassStat(EquipSetType::Bio), 2.5f);
    // The stat of 0.125 is 12.5 percent and is shown as 12, not rounded up to 13, while Bio prints
    // its plain value without a percent sign.
    EXPECT_EQ(data->GetEquipClassStatText(EquipSetType::Leather, 1), "Leather 5s 12%");
    EXPECT_EQ(data->GetEquipClassStatText(EquipSetType::Metal, 1), "Metal 50% 38%");
    EXPECT_EQ(data->GetEquipClassStatText(EquipSetType::Bio, 1), "Bio 2.5");
    EXPECT_EQ(data->GetEquipClassStatText(EquipSetType::Bio, 7), "");
}
