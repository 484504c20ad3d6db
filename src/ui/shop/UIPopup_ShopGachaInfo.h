#pragma once
// The chances of a chest product of the shop: for a chip chest the chance of each item grade, for an
// equipment chest the chance of each equipment grade, one row per grade.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine
namespace Ostra79 {
struct TableProduct;
}
class UICtrl_GachaInfoSlot;

class UIPopup_ShopGachaInfo : public engine::Component {
public:
    static constexpr float BgBaseHeight = 182.0f;
    static constexpr float BgDefaultHeight = 854.0f;
    static constexpr int GradeTitleTextIndex = 1098;

    engine::RectTransform* RTransBg = nullptr;
    engine::GridLayoutGroup* GridInfo = nullptr;
    std::vector<UICtrl_GachaInfoSlot*> SlotList;

    // Nothing for a missing row or a product that is no chest.
    void Init(const Ostra79::TableProduct* row);
    void OnClickClose();
    void Close();
    bool IsOpen() const;
    float GetBgHeight(int rowCount) const;

    // The (id, weight) pairs of two "/" lists, paired by position; a pair whose id or weight is not
    // above 0 is dropped on its own, so no weight moves onto another id.
    static std::vector<std::pair<int, int>> PairIdsAndWeights(std::string_view ids, std::string_view weights);

    int ShownRowCount() const { return shown_; }

private:
    int FillChipChest(const Ostra79::TableProduct& row);
    int FillEquipChest(const Ostra79::TableProduct& row);

    int shown_ = 0;
};
