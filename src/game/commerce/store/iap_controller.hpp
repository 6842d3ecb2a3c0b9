#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/commerce/store/iap_products.hpp"
#include "game/prelude.hpp"

namespace game {

/// Owns the catalogue, starts the purchasing service once per run, and delivers what is bought.
class IAPController final : public Component {
public:
    static inline Event<const IAPProduct&> OnIAPBought;

    static void Describe(Schema<IAPController>& schema);

    static bool IsInitialized() { return *m_StoreController != nullptr; }
    void BuyProduct(const std::string& productId);
    /// Null for an id that is not in the catalogue.
    const IAPProduct* GetProduct(std::string_view id) const;
    /// Empty until the store is ready, and for what it does not list.
    std::string GetProductLocalizedPriceString(std::string_view productId) const;
    /// Only Apple's store needs to be asked for earlier purchases.
    void RestorePurchases();

private:
    void OnCreated() override;

    void FillCatalogue();
    void OnInitialized();
    void OnInitializeFailed(platform::StoreFailure reason);
    void ProcessPurchase(const platform::StoreProduct& purchase);

    /// Optional: sounds when a purchase goes through.
    Ref<AudioSource> purchaseSound;
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure reason);

    /// Set when the service has reported that it is ready.
    static inline PerRun<platform::Store*> m_StoreController;

    std::vector<std::unique_ptr<IAPProduct>> _products;
};

}  // namespace game
