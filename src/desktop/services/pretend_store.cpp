/*
 * Runs a make-believe shop: `Initialize` builds the product list from the definitions and the
 * price asset, `Purchase` asks through a sheet, and `Complete` records and delivers. `owned` holds
 * the ids of lasting purchases and is mirrored in a JSON file, which `Initialize` reads back.
 * Outcomes are posted to the listener through `Reply`.
 */
#include "desktop/services/pretend_store.hpp"

#include "engine/formats/files.hpp"
#include "engine/formats/json_record.hpp"
#include "engine/scene/resources.hpp"

namespace desktop {

using namespace platform;

void PretendStore::Initialize(const std::vector<ProductDefinition>& definitions, StoreListener value) {
    listener = std::move(value);
    if (conduct == Conduct::Fail) return Reply(listener.initializeFailed, StoreFailure::PurchasingUnavailable);

    // Without a readable record `owned` stays as it is, which on a first run is empty.
    if (const auto record = engine::Json::Parse(engine::ReadWholeFile(file).value_or(""))) FromJson(*record, owned);
    const auto prices = engine::LoadAsset<std::map<std::string, std::string>>("Settings/StorePrices");
    products.clear();
    for (const ProductDefinition& definition : definitions) {
        const bool listed = prices->contains(definition.id);
        // A product without a price stays in the list, with an empty price and its last field
        // false.
        products.push_back({definition, definition.id, listed ? prices->at(definition.id) : "", listed});
    }
    Reply(listener.initialized);
}

// The pointer leads into `products`, so it holds until the next `Initialize` rebuilds that list.
const StoreProduct* PretendStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::storeSpecificId);
    return found == products.end() ? nullptr : &*found;
}

bool PretendStore::Owns(const StoreProduct& product) const {
    return std::ranges::count(owned, product.definition.id) > 0;
}

void PretendStore::Purchase(const StoreProduct& product) {
    if (conduct != Conduct::Work) {
        // Stall also takes this branch, but `Reply` drops the answer.
        return Reply(listener.purchaseFailed, product,
                     conduct == Conduct::Refuse ? PurchaseFailure::UserCancelled : PurchaseFailure::PaymentDeclined);
    }
    if (Owns(product)) return Reply(listener.purchased, product);
    if (dialog) return;

    // `product` is captured by value: the reference may point into `products`, which can be
    // rebuilt before the player answers.
    dialog = SystemSheet::Show("Prefabs/Desktop/PurchaseDialog", [this, product](std::string_view choice) {
        if (choice == "Accept") {
            Complete(product);
        } else {
            // Dismissing the sheet gives an empty choice and counts as cancelling too.
            Reply(listener.purchaseFailed, product, PurchaseFailure::UserCancelled);
        }
    });
    dialog->Fill("Card/Price", product.localizedPrice);
}

void PretendStore::Complete(const StoreProduct& product) {
    // Consumables are left out of `owned`, so buying one again opens the dialog again.
    if (product.definition.type == ProductType::NonConsumable) {
        owned.push_back(product.definition.id);
        engine::ReplaceFile(file, engine::ToJson(owned).Text());
    }
    Reply(listener.purchased, product);
}

void PretendStore::RestoreTransactions(Answer<bool> answer) {
    const bool works = conduct == Conduct::Work;
    for (const StoreProduct& product : products) {
        if (works && Owns(product)) Reply(listener.purchased, product);
    }
    // Posted after the purchases it sums up. With Fail or Refuse it is false and nothing is
    // delivered.
    Reply(std::move(answer), works);
}

}  // namespace desktop
