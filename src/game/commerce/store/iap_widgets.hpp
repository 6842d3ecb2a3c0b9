#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

// The pieces of a store button. Without an `IAPController` in the scene they keep their authored texts.
namespace game {

/// Makes a whole offer of one product. Its texts and its button are optional.
class UI_IAPInitializer final : public Component {
public:
    static void Describe(Schema<UI_IAPInitializer>& schema);

private:
    void OnFirstFrame() override;

    Ref<UiText> priceText;
    Ref<UiText> descriptionText;
    Ref<UiButton> button;
    std::string IAP_ID;
    /// The key of the text that stands in for a price which the store does not give.
    std::string DefaultPriceSection;
};

/// Shows a product's price in the text on its object.
class SetLocalizedPrice final : public Component {
public:
    static void Describe(Schema<SetLocalizedPrice>& schema) {
        schema.Field("productId", &SetLocalizedPrice::productId);
    }

private:
    void OnFirstFrame() override;

    std::string productId;
};

/// Shows what a product holds in the text on its object.
class UI_IAPDescription final : public Component {
public:
    static void Describe(Schema<UI_IAPDescription>& schema) {
        schema.Field("productId", &UI_IAPDescription::productId);
    }

private:
    void OnFirstFrame() override;

    std::string productId;
};

/// The target of a button that buys.
class BuyIap final : public Component {
public:
    static void Describe(Schema<BuyIap>& schema) { schema.Operation("BuyIapRequest", &BuyIap::BuyIapRequest); }

    void BuyIapRequest(const std::string& iapName);
};

}  // namespace game
