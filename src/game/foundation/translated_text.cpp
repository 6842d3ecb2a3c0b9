/*
 * Puts language-dependent text and pictures on UI objects. The two text components look up their
 * key when created, and again when SetPanelText is called; the picture component chooses once, on
 * its first frame.
 */
#include "game/foundation/translated_text.hpp"

#include "engine/ui/text.hpp"
#include "game/foundation/language_controller.hpp"

namespace game {

void GetTranslatedText::Describe(Schema<GetTranslatedText>& schema) {
    schema.Field("sectionName", &GetTranslatedText::sectionName)
        .Field("withNewLines", &GetTranslatedText::withNewLines)
        .Operation("SetPanelText", &GetTranslatedText::SetPanelText);
}

void GetTranslatedText::SetPanelText() {
    // Without a key or a language controller the existing text stays, so a component created
    // before the controller needs another call to be translated.
    if (sectionName.empty() || !LanguageController::instance()) return;
    SetText(withNewLines ? LanguageController::GetStringWithNewLines(sectionName)
                         : LanguageController::GetStringWithSpaces(sectionName));
}

// Virtual, so that a derived class can change how the looked-up text is shown without repeating
// the lookup.
void GetTranslatedText::SetText(std::string text) {
    Object().Get<UiText>().SetText(std::move(text));
}

void GetRawTranslatedText::Describe(Schema<GetRawTranslatedText>& schema) {
    schema.Field("sectionName", &GetRawTranslatedText::sectionName)
        .Operation("SetPanelText", &GetRawTranslatedText::SetPanelText);
}

void GetRawTranslatedText::SetPanelText() {
    if (sectionName.empty() || !LanguageController::instance()) return;
    Object().Get<UiText>().SetText(LanguageController::GetString(sectionName));
}

void LanguageBoundSprite::Describe(Schema<LanguageBoundSprite>& schema) {
    schema.Field("Sprite", &LanguageBoundSprite::Sprite).Field("GameLanguage", &LanguageBoundSprite::GameLanguage);
}

void LanguageBasedSprite::Describe(Schema<LanguageBasedSprite>& schema) {
    schema.Field("image", &LanguageBasedSprite::image)
        .Field("sprite_default", &LanguageBasedSprite::sprite_default)
        .Field("sprites", &LanguageBasedSprite::sprites);
}

void LanguageBasedSprite::OnFirstFrame() {
    const SystemLanguage language = GameLanguage::GetSystemLanguageForDevice();
    const auto entry = std::ranges::find(sprites, language, &LanguageBoundSprite::GameLanguage);
    // The first entry for the language wins. With no entry, or one whose sprite is empty, the
    // default is shown.
    image->SetSpriteAtNativeSize(entry != sprites.end() && entry->Sprite ? entry->Sprite : sprite_default);
}

}  // namespace game
