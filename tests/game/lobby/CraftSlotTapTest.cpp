// In the craft view, tapping the result square clears the whole choice and tapping the first
// material square gives that material back to the grid; both through the squares' own clicks.
#include "LobbyTestScene.h"

#include <vector>

#include "playerdata/OwnedEquipRecord.h"
#include "ui/lobby/UIListItem_EquipSlot.h"
#include "ui/lobby/UISubPanel_Equipment.h"

namespace lobby_test {
namespace {

// Merges three equal heads in the craft view and then undoes the choice by clicking the craft
// squares themselves. Each test starts from a complete choice, so the grid is empty at first, and
// the number of squares that fill again shows how many pieces were given back.
constexpr int kHead = 1001001;  // Leather head, level 1
constexpr int A = 3;

class CraftSlotTapTest : public LobbyTestScene {
protected:
    void OpenCraftWithThreeHeads() {
        for (int i = 0; i < 3; ++i) pieces_.push_back(data_->AddEquipment(kHead, A));
        EnterLobby();
        lobby_->ChangeLobbyState(LobbyStateType::Equipment);
        Frames(1);
        tab_ = lobby_->PnEquipment;
        tab_->OnClickCraftMode();
        // The order matters: the first click sets the target and the next two fill the materials.
        for (const auto& piece : pieces_) Square(piece->Slot)->OnClickSlot();
        ASSERT_TRUE(tab_->CurrCraft.IsComplete());
    }
    // Squares may be missing, hidden or without a piece; only one that passes all three checks
    // counts as showing something.
    static bool Holds(const UIListItem_EquipSlot* square) {
        return square != nullptr && Shown(square) && square->CurrData != nullptr;
    }
    UIListItem_EquipSlot* Square(int slot) const {
        for (UIListItem_EquipSlot* square : tab_->SlotList) {
            if (Holds(square) && square->CurrData->Slot == slot) return square;
        }
        ADD_FAILURE() << "no square shows slot " << slot;
        return nullptr;
    }
    int ShownSquares() const {
        int n = 0;
        for (const UIListItem_EquipSlot* square : tab_->SlotList) n += Holds(square);
        return n;
    }

    std::vector<std::shared_ptr<OwnedEquipRecord>> pieces_;
    UISubPanel_Equipment* tab_ = nullptr;
};

TEST_F(CraftSlotTapTest, TheResultSquareClearsTheChoice) {
    OpenCraftWithThreeHeads();
    ASSERT_NE(tab_->EquipSlot_CraftAfter->CurrData, nullptr);
    tab_->EquipSlot_CraftAfter->OnClickSlot();
    EXPECT_FALSE(tab_->CurrCraft.HasTarget());
    EXPECT_EQ(tab_->CurrCraft.Material1, nullptr);
    EXPECT_EQ(tab_->CurrCraft.Material2, nullptr);
    EXPECT_EQ(tab_->EquipSlot_CraftAfter->CurrData, nullptr);
    // The target returns to the grid along with both materials.
    EXPECT_EQ(ShownSquares(), 3);
}

TEST_F(CraftSlotTapTest, TheFirstMaterialSquareGivesItsPieceBack) {
    OpenCraftWithThreeHeads();
    const auto material = tab_->CurrCraft.Material1;
    ASSERT_NE(material, nullptr);
    tab_->EquipSlot_CraftMat_1->OnClickSlot();
    EXPECT_EQ(tab_->CurrCraft.Material1, nullptr);
    EXPECT_NE(tab_->CurrCraft.Material2, nullptr);
    EXPECT_TRUE(tab_->CurrCraft.HasTarget());
    EXPECT_FALSE(tab_->CurrCraft.IsComplete());
    // Only the returned material shows again; the target and the second material stay chosen.
    EXPECT_EQ(ShownSquares(), 1);
    EXPECT_EQ(Square(material->Slot)->CurrData, material);
}

}  // namespace
}  // namespace lobby_test
