/*
 * Turns table products into store ids and uses those ids to read prices, sell products and give
 * the desktop store its price texts. Purchase starts the store first when it is not ready and buys
 * from the completion callback; the caller's onPaid travels inside the lambdas until the store
 * answers.
 */
#include "ui/shop/ShopStore.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/StoreSdk.h"
#include "framework/ConfigFolder.h"
#include "tables/TableProduct.h"

std::string ShopStore::StorePid(const Ostra79::TableProduct& row) {
    // Product index 12 gives "ostra79.product.12". LoadDesktopPrices writes the same prefix by
    // hand, so the two must change together.
    return engine::Format::String("ostra79.product.{0}", row.ProductIndex);
}

std::string ShopStore::PriceText(const Ostra79::TableProduct& row) { return engine::Sdk::Store().GetPriceText(StorePid(row)); }

void ShopStore::Purchase(const Ostra79::TableProduct& row, std::function<void()> onPaid) {
    const std::string pid = StorePid(row);
    // Id and callback are captured by value, because the store may answer after Purchase has
    // returned.
    auto buy = [pid, onPaid = std::move(onPaid)] {
        engine::Sdk::Store().Purchase(pid, [pid, onPaid](const engine::PurchaseResult& result) {
            if (!result.Success || result.ProductId != pid) {
                engine::Log::Info("Shop", engine::Format::String("purchase of {0} not completed: {1}", pid, result.Error));
                return;
            }
            if (onPaid) onPaid();
        });
    };
    engine::StoreSdk& store = engine::Sdk::Store();
    if (store.IsReady()) {
        buy();
        return;
    }
    // A buy button outside the shop (the ad-free product, a package offer) may come before the store
    // was ever asked to start: it is started first, so the press is not lost.
    store.Initialize([pid, buy = std::move(buy)](bool ready) {
        if (ready) {
            buy();
        } else {
            engine::Log::Warning("Shop", engine::Format::String("purchase of {0} not started: the store is not ready", pid));
        }
    });
}

void ShopStore::LoadDesktopPrices() {
    auto* desktop = dynamic_cast<engine::DesktopStoreSdk*>(&engine::Sdk::Store());
    if (desktop == nullptr) return;
    std::ifstream in(ConfigFolder::File("store.json"), std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text parses to a discarded value that the next check
    // catches. That check also has to come before root["prices"], since the const operator[] must
    // not be given a missing key.
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.contains("prices") || !root["prices"].is_object()) {
        engine::Log::Warning("Shop", "store.json holds no price list");
        return;
    }
    for (const auto& [index, price] : root["prices"].items()) {
        // The price must be a JSON string: "4.99" is taken, a bare 4.99 is skipped and the
        // remaining entries still load.
        if (!price.is_string()) continue;
        desktop->SetPrice("ostra79.product." + index, price.get<std::string>());
    }
}
