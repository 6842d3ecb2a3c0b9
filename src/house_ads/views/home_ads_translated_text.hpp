#pragma once

#include "engine/scene/component.hpp"

/// Puts a caption of "DataFiles/home_ads_strings", in the house ads' language, into the text on its object.
class GetHomeAdsTranslatedText final : public engine::Component {
public:
    static void Describe(engine::Schema<GetHomeAdsTranslatedText>& schema) {
        schema.Field("sectionName", &GetHomeAdsTranslatedText::sectionName);
    }

private:
    void OnFirstFrame() override;

    std::string sectionName;
};
