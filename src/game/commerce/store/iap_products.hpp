#pragma once

#include <string>

#include "platform/store.hpp"

namespace game {

/// Something that the store sells.
class IAPProduct {
public:
    virtual ~IAPProduct() = default;

    virtual const std::string& ID() const = 0;
    virtual platform::ProductType ProductType() const = 0;
    /// Delivers it.
    virtual void Consume() const = 0;
};

/// A product with a text for its button.
class IAPProductDescription {
public:
    virtual ~IAPProductDescription() = default;
    virtual std::string Description() const = 0;
};

class IAPProductBase : public IAPProduct {
public:
    explicit IAPProductBase(std::string id) : id(std::move(id)) {}

    const std::string& ID() const override { return id; }

private:
    std::string id;
};

class IAPCoinsProduct final : public IAPProductBase, public IAPProductDescription {
public:
    IAPCoinsProduct(std::string id, int coins) : IAPProductBase(std::move(id)), coins(coins) {}

    platform::ProductType ProductType() const override { return platform::ProductType::Consumable; }
    void Consume() const override;
    std::string Description() const override { return std::to_string(coins); }

private:
    int coins;
};

class IAPGemsProduct final : public IAPProductBase, public IAPProductDescription {
public:
    IAPGemsProduct(std::string id, int gems) : IAPProductBase(std::move(id)), gems(gems) {}

    platform::ProductType ProductType() const override { return platform::ProductType::Consumable; }
    void Consume() const override;
    std::string Description() const override { return std::to_string(gems); }

private:
    int gems;
};

class IAPNoAdsProduct final : public IAPProductBase {
public:
    using IAPProductBase::IAPProductBase;

    platform::ProductType ProductType() const override { return platform::ProductType::NonConsumable; }
    void Consume() const override;
};

}  // namespace game
