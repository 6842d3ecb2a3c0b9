/*
 * Fills a text once, on the first frame, with the caption found under the section name and the
 * language's code.
 */
#include "house_ads/views/home_ads_translated_text.hpp"

#include "engine/formats/ini.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/text.hpp"
#include "house_ads/house_ads_manager.hpp"
#include "house_ads/language_helper.hpp"

void GetHomeAdsTranslatedText::OnFirstFrame() {
    using namespace QuarlowAdsManager;
    const auto code =
        LanguageHelper::Get2LetterISOCodeFromSystemLanguage(HouseAdsManager::instance()->SystemLanguage());
    // A file that cannot be read counts as empty text, so the lookup still runs, on no captions.
    const Ini captions(Resources::Current().ReadFile("DataFiles/home_ads_strings.ini").value_or(""));
    Object().Get<UiText>().SetText(captions.GetString(sectionName, code));
}
