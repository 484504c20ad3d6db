// Which packages may still be offered: the chip packs one after another once the one before has run
// out, the weapon shop packs for an owned weapon, the VIP packs by the number of purchases, the
// beginner pack always, and never a package already offered.
#include "GameDataTestFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

namespace playerdata_test {
namespace {

using P = PackageType;

class RecommendPackageRulesTest : public GameDataTest {};

TEST_F(RecommendPackageRulesTest, ChipPacksFollowEachOtherOnceTheOneBeforeHasRunOut) {
    GameDataManager* data = Start();
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ChipPack_2));
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ChipPack_3));
    data->AddRecommendPackage(P::ChipPack_1);  // an hour
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ChipPack_1)) << "already offered";
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ChipPack_2)) << "the first still runs";

    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 13, 0, 1));
    EXPECT_TRUE(data->IsRecommendPackageEligible(P::ChipPack_2));
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ChipPack_3));
    data->AddRecommendPackage(P::ChipPack_2);  // no product row: a day
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ChipPack_3));
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 11, 13, 0, 2));
    EXPECT_TRUE(data->IsRecommendPackageEligible(P::ChipPack_3));
}

TEST_F(RecommendPackageRulesTest, ShopPacksNeedTheirWeaponOrEnoughPurchases) {
    GameDataManager* data = Start();
    EXPECT_TRUE(data->IsRecommendPackageEligible(P::ShopPack_Beginner));
    EXPECT_EQ(data->IsRecommendPackageEligible(P::ShopPack_Katana), data->IsWeaponOwned(WeaponType::Katana));
    data->SetWeaponLevel(WeaponType::Katana, 1);
    ASSERT_TRUE(data->IsWeaponOwned(WeaponType::Katana));
    EXPECT_TRUE(data->IsRecommendPackageEligible(P::ShopPack_Katana));
    EXPECT_EQ(data->IsRecommendPackageEligible(P::ShopPack_Rifle), data->IsWeaponOwned(WeaponType::Rifle));

    const P vip[] = {P::ShopPack_Vip_1, P::ShopPack_Vip_2, P::ShopPack_Vip_3, P::ShopPack_Vip_4};
    for (int bought = 0; bought <= 4; ++bought) {
        SCOPED_TRACE(bought);
        ASSERT_EQ(data->GetPurchaseCountTotal(), bought);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(data->IsRecommendPackageEligible(vip[i]), bought > i) << i;
        data->AddPurchaseRecord(10);
    }
    data->AddRecommendPackage(P::ShopPack_Vip_1);
    EXPECT_FALSE(data->IsRecommendPackageEligible(P::ShopPack_Vip_1));
}

}  // namespace
}  // namespace playerdata_test
