#include "game/commerce/store/iap_widgets.hpp"

#include "game/commerce/store/iap_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/foundation/language_controller.hpp"

namespace game {
namespace {

/// False when there is no price to show.
bool ShowPrice(UiText& text, std::string_view productId) {
    const auto* controller = FindInScene<IAPController>();
    const std::string price = controller ? controller->GetProductLocalizedPriceString(productId) : "";
    if (!price.empty()) text.SetText(price);
    return !price.empty();
}

void ShowDescription(UiText& text, std::string_view productId) {
    const auto* controller = FindInScene<IAPController>();
    if (!controller) return;
    if (const auto* described = dynamic_cast<const IAPProductDescription*>(controller->GetProduct(productId))) {
        text.SetText(described->Description());
    }
}

void Buy(const std::string& productId) {
    AudioController::instance()->PlayButtonSound();
    auto* controller = FindInScene<IAPController>();
    if (!controller) return LogWarning("No IAP Controller");
    controller->BuyProduct(productId);
}

}  // namespace

void UI_IAPInitializer::Describe(Schema<UI_IAPInitializer>& schema) {
    schema.Field("priceText", &UI_IAPInitializer::priceText)
        .Field("descriptionText", &UI_IAPInitializer::descriptionText)
        .Field("button", &UI_IAPInitializer::button)
        .Field("IAP_ID", &UI_IAPInitializer::IAP_ID)
        .Field("DefaultPriceSection", &UI_IAPInitializer::DefaultPriceSection);
}

void UI_IAPInitializer::OnFirstFrame() {
    if (priceText && !ShowPrice(*priceText, IAP_ID))
        priceText->SetText(LanguageController::GetString(DefaultPriceSection));
    if (descriptionText) ShowDescription(*descriptionText, IAP_ID);
    if (button) button->onClick.Subscribe(this, [this] { Buy(IAP_ID); });
}

void SetLocalizedPrice::OnFirstFrame() {
    ShowPrice(Object().Get<UiText>(), productId);
}

void UI_IAPDescription::OnFirstFrame() {
    ShowDescription(Object().Get<UiText>(), productId);
}

void BuyIap::BuyIapRequest(const std::string& iapName) {
    Buy(iapName);
}

}  // namespace game
