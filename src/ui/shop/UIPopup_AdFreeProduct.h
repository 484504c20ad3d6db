#pragma once
// The ad-free product: its name, effect rate, included gems and gold and the store price. Once the
// store confirms it as paid the player is ad-free for good and gets the gems and gold.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
namespace Ostra79 {
struct TableProduct;
}
class ProductGrantQueue;

class UIPopup_AdFreeProduct : public engine::Component {
public:
    static constexpr int Product = 5017;
    static constexpr int EffRateTextIndex = 90028;
    static constexpr int ThanksTextIndex = 90030;
    static constexpr int OkTextIndex = 1010;

    engine::Text* TxtPackageName = nullptr;
    engine::Text* TxtEffRate = nullptr;
    engine::Text* TxtPrice = nullptr;
    engine::Text* TxtGemCnt = nullptr;
    engine::Text* TxtGoldCnt = nullptr;

    // Nothing without the product's row.
    void Init();
    bool IsOpen() const;
    // Plays the click sound and hides the popup.
    void OnClickClose();
    void Close();
    void OnClickBuy();
    void GiveProduct(const Ostra79::TableProduct* row);
    void RunNextGrant();

private:
    std::shared_ptr<ProductGrantQueue> queue_;
};
