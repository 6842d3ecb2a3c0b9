#pragma once

#include <filesystem>

#include "desktop/services/stand_in.hpp"
#include "desktop/services/system_sheet.hpp"
#include "platform/store.hpp"

namespace desktop {

/// A store that asks for confirmation, takes no money and remembers what was bought for good. Its prices are the asset
/// "Settings/StorePrices".
class PretendStore final : public platform::Store, public StandIn {
public:
    PretendStore(platform::AnswerQueue& answers, std::filesystem::path file)
        : StandIn(answers), file(std::move(file)) {}

    void Initialize(const std::vector<platform::ProductDefinition>& definitions,
                    platform::StoreListener value) override;
    const platform::StoreProduct* FindProduct(std::string_view id) const override;
    /// What the player owns already is delivered again without a question.
    void Purchase(const platform::StoreProduct& product) override;
    void RestoreTransactions(platform::Answer<bool> answer) override;

private:
    bool Owns(const platform::StoreProduct& product) const;
    void Complete(const platform::StoreProduct& product);

    std::filesystem::path file;
    platform::StoreListener listener;
    std::vector<platform::StoreProduct> products;
    std::vector<std::string> owned;
    engine::Ref<SystemSheet> dialog;
};

}  // namespace desktop
