#pragma once
// The lobby's real screens opened on the shop tab, with scriptable ads and store.
#include <memory>

#include "engine/sdk/FakeAdsSdk.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/StoreSdk.h"
#include "game/lobby/LobbyTestScene.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/shop/GachaChestAnimation.h"
#include "ui/shop/ShopRewardedAd.h"
#include "ui/shop/ShopStore.h"
#include "ui/shop/UICtrl_3DGacha.h"
#include "ui/shop/UICtrl_ShopProductSlot.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace shop_test {

class ShopTestScene : public lobby_test::LobbyTestScene {
protected:
    void SetUp() override {
        LobbyTestScene::SetUp();
        auto ads = std::make_unique<engine::FakeAdsSdk>();
        ads_ = ads.get();
        engine::Sdk::SetAds(std::move(ads));
        auto store = std::make_unique<engine::FakeStoreSdk>();
        store_ = store.get();
        engine::Sdk::SetStore(std::move(store));
        ShopStore::LoadDesktopPrices();
        ShopRewardedAd::Reset();
        shop_ = lobby_->PnShop;
    }
    void TearDown() override {
        ShopRewardedAd::Reset();
        LobbyTestScene::TearDown();
    }

    void OpenShop() {
        EnterLobby();
        lobby_->ChangeLobbyState(LobbyStateType::Shop);
        Frames(1);
    }
    // Frames with the ads service's answers delivered.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Sdk::Poll();
            Frames(1);
        }
    }
    static const Ostra79::TableProduct* Product(int index) { return GameDataManager::Instance()->GetProductRow(index); }
    static Ostra79::TableProduct& EditableProduct(int index) { return const_cast<Ostra79::TableProduct&>(*Product(index)); }
    bool AlertShows(int textIndex) const {
        return Shown(ui_->PopupAlert) && ui_->PopupAlert->TxtDesc != nullptr && ui_->PopupAlert->TxtDesc->text() == data_->GetText(textIndex);
    }
    // The fixture's main manager has no entity scene to start, and after a while says so in the
    // global alert; a long test puts it away before it presses what lies under it.
    void DismissGlobalAlert() {
        if (ui_->GlobalAlert != nullptr) ui_->GlobalAlert->gameObject()->SetActive(false);
    }
    int Equipment() const { return static_cast<int>(data_->OwnedEquipList.size()); }
    // The chest sequence: the fade out, the shake and the opening.
    static constexpr float ChestSeconds = 0.8f + UICtrl_3DGacha::ShakeSeconds + UICtrl_3DGacha::OpenSeconds;

    engine::FakeAdsSdk* ads_ = nullptr;
    engine::FakeStoreSdk* store_ = nullptr;
    UISubPanel_Shop* shop_ = nullptr;
};

}  // namespace shop_test
