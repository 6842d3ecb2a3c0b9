#pragma once

#include "engine/ui/image.hpp"
#include "game/foundation/game_language.hpp"
#include "game/prelude.hpp"

namespace game {

/// Fills the text on its object in the player's language. Without a key it leaves the text alone.
class GetTranslatedText : public Component {
public:
    static void Describe(Schema<GetTranslatedText>& schema);

    /// Call it again after changing `sectionName`.
    void SetPanelText();
    virtual void SetText(std::string text);

    std::string sectionName;
    /// Whether "#" becomes a line break, or else "^" a space.
    bool withNewLines = true;

private:
    void OnCreated() override { SetPanelText(); }
};

/// As `GetTranslatedText`, but replaces no markers.
class GetRawTranslatedText final : public Component {
public:
    static void Describe(Schema<GetRawTranslatedText>& schema);

    void SetPanelText();

    std::string sectionName;

private:
    void OnCreated() override { SetPanelText(); }
};

/// A picture for one language.
struct LanguageBoundSprite {
    static void Describe(Schema<LanguageBoundSprite>& schema);

    engine::Sprite Sprite;
    SystemLanguage GameLanguage = SystemLanguage::English;
};

/// Shows the picture for the device's language, at its own size.
class LanguageBasedSprite final : public Component {
public:
    static void Describe(Schema<LanguageBasedSprite>& schema);

private:
    void OnFirstFrame() override;

    Ref<UiImage> image;
    Sprite sprite_default;
    std::vector<LanguageBoundSprite> sprites;
};

}  // namespace game
