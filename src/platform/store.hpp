#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/answers.hpp"

namespace platform {

enum class ProductType { Consumable, NonConsumable };
enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure { ProductUnavailable, UserCancelled, PaymentDeclined };

struct ProductDefinition {
    std::string id;
    ProductType type;
};

/// A product as the store lists it.
struct StoreProduct {
    ProductDefinition definition;
    std::string storeSpecificId;
    std::string localizedPrice;
    bool availableToPurchase = false;
};

struct StoreListener {
    Answer<> initialized;
    Answer<StoreFailure> initializeFailed;
    /// For each completed or restored purchase, which then counts as delivered.
    Answer<const StoreProduct&> purchased;
    Answer<const StoreProduct&, PurchaseFailure> purchaseFailed;
};

/// The mobile store's purchasing service.
class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
    /// Null for a product that it was not initialized with.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void Purchase(const StoreProduct& product) = 0;
    /// Hands the listener all that the player owns for good, then answers whether that worked.
    virtual void RestoreTransactions(Answer<bool> answer) = 0;
};

}  // namespace platform
