#pragma once
// The shop tab as the player sees it, built in the reference layout: the package pager, the chip and
// equipment chests and the gem and gold rows in one vertical scroll view.
namespace engine {
class Transform;
}
class UISubPanel_Shop;

class ShopTabScene {
public:
    // The tab under `tabs`, hidden.
    static UISubPanel_Shop* Build(engine::Transform* tabs);
};
