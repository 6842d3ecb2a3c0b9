#pragma once

#include <string>

#include "engine/formats/json_record.hpp"

namespace game {

enum class AdType { OnGameStart = 1, OnLevelFinished = 2, SpecialAd = 3 };
enum class AdShowType { FullScreen = 1, SpecialBanner = 2 };

/// One ad, as the older ad server describes it.
struct AdJson {
    static void DescribeJson(engine::JsonSchema<AdJson>& json) {
        json.Field("AdImagePath", &AdJson::AdImagePath)
            .Field("AdName", &AdJson::AdName)
            .Field("ShowType", &AdJson::ShowType)
            .Field("AddictionalText", &AdJson::AddictionalText)
            .Field("AdditionalIntValue", &AdJson::AdditionalIntValue)
            .Field("AdUrl", &AdJson::AdUrl)
            .Field("ButtonPressed", &AdJson::ButtonPressed)
            .Field("ButtonReleased", &AdJson::ButtonReleased);
    }

    std::string AdImagePath;
    /// Stands for the ad in the list of those that the player has clicked.
    std::string AdName;
    AdShowType ShowType{};
    std::string AddictionalText;
    std::string AdditionalIntValue;
    std::string AdUrl;
    /// The addresses of the close button's two pictures.
    std::string ButtonPressed;
    std::string ButtonReleased;
};

}  // namespace game
