#include "game/commerce/store/iap_controller.hpp"

#include "engine/scene/runtime.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

using platform::PurchaseFailure;
using platform::StoreFailure;
using platform::StoreProduct;

void IAPController::Describe(Schema<IAPController>& schema) {
    schema.Field("purchaseSound", &IAPController::purchaseSound)
        .Operation("BuyProduct", &IAPController::BuyProduct)
        .Operation("RestorePurchases", &IAPController::RestorePurchases);
}

void IAPController::OnCreated() {
    Object().KeepAcrossScenes();
    if (IsInitialized()) return;

    FillCatalogue();
    std::vector<platform::ProductDefinition> definitions;
    for (const auto& product : _products) definitions.push_back({product->ID(), product->ProductType()});
    CurrentPlatform().store->Initialize(
        definitions,
        {.initialized = Callback<>(this, &IAPController::OnInitialized),
         .initializeFailed = Callback<StoreFailure>(this, &IAPController::OnInitializeFailed),
         .purchased = Callback<const StoreProduct&>(this, &IAPController::ProcessPurchase),
         .purchaseFailed = Callback<const StoreProduct&, PurchaseFailure>(this, &IAPController::OnPurchaseFailed)});
}

void IAPController::FillCatalogue() {
    _products.push_back(std::make_unique<IAPCoinsProduct>("vorlak_iap_coins1", 3000));
    _products.push_back(std::make_unique<IAPCoinsProduct>("vorlak_iap_coins2", 7000));
    _products.push_back(std::make_unique<IAPCoinsProduct>("vorlak_iap_coins3", 20000));
    _products.push_back(std::make_unique<IAPCoinsProduct>("vorlak_iap_coins4", 70000));
    _products.push_back(std::make_unique<IAPNoAdsProduct>("vorlak_iap_noads"));
    _products.push_back(std::make_unique<IAPNoAdsProduct>("vorlak_iap_discount_noads"));
}

void IAPController::OnInitialized() {
    LogInfo("On Initialized: PASS");
    m_StoreController = CurrentPlatform().store.get();
}

void IAPController::OnInitializeFailed(StoreFailure reason) {
    LogInfo("OnInitializeFaile: {}", EnumName(reason));
}

const IAPProduct* IAPController::GetProduct(std::string_view id) const {
    const auto found = std::ranges::find(_products, id, &IAPProduct::ID);
    return found == _products.end() ? nullptr : found->get();
}

std::string IAPController::GetProductLocalizedPriceString(std::string_view productId) const {
    const StoreProduct* product = IsInitialized() ? (*m_StoreController)->FindProduct(productId) : nullptr;
    return product ? product->localizedPrice : "";
}

void IAPController::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) return LogInfo("Not initialized");
    try {
        platform::Store& store = **m_StoreController;
        const StoreProduct* product = store.FindProduct(productId);
        if (!product || !product->availableToPurchase) {
            return LogInfo("Product ID: {} Fail purchasing product", productId);
        }
        LogInfo("Purchasing product: {}", productId);
        store.Purchase(*product);
    } catch (const std::exception&) {
        LogError("Fail to purchasing product: {}", productId);
    }
}

void IAPController::ProcessPurchase(const StoreProduct& purchase) {
    const std::string& id = purchase.definition.id;
    LogInfo("Zakupiono: {}", id);
    const IAPProduct* product = GetProduct(id);
    if (!product) return LogError("ProcessPurchase: FAIL. Unrecognized product: {}", id);

    product->Consume();
    if (purchaseSound) purchaseSound->Play();
    OnIAPBought.Raise(*product);
    UserPreferences::Save();
}

void IAPController::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    LogInfo("PurchaseFailed. Product: {} reason: {}", product.storeSpecificId, EnumName(reason));
}

void IAPController::RestorePurchases() {
    if (!IsInitialized()) return LogInfo("RestorePurchases FAIL. Not initialized.");
    if (CurrentPlatform().device->System() != platform::OperatingSystem::IPhone) {
        return LogInfo("Restore FAIL. Not supported platform");
    }
    LogInfo("Restoring started...");
    (*m_StoreController)->RestoreTransactions([](bool success) { LogInfo("Restore continuing: {}", success); });
}

}  // namespace game
