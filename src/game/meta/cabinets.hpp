#pragma once

#include "game/foundation/saved_records.hpp"
#include "game/prelude.hpp"

namespace game {

enum class CabinetType { Default, White, Red, Steel, Wooden };

/// A cabinet that claimed trophies fill, and the skin that it then gives.
struct CabinetData {
    static void Describe(Schema<CabinetData>& schema);

    int TrophiesCount() const { return static_cast<int>(saveData.achievementGPGSIds.size()); }
    bool IsFull() const { return TrophiesCount() >= trophiesSlotCount; }

    CabinetSaveData saveData;
    int trophiesSlotCount = 0;
    std::string rewardSkinId;
    /// The key of a text, as is `cabinetName`.
    std::string rewardNameSection;
    CabinetType cabinetType = CabinetType::Default;
    std::string cabinetName;
};

void Read(const Value& value, CabinetSaveData& saveData);

/// The cabinets in the order in which they are filled. Copy the asset, then load the progress into the copy.
struct ListOfCabinets {
    static void Describe(Schema<ListOfCabinets>& schema);

    /// The last one stays current once it is completed.
    CabinetData& GetCurrentCabinet() { return cabinets[CurrentIndex()]; }
    bool HasNextCabinet() const { return CurrentIndex() + 1 < cabinets.size(); }
    CabinetData& GetNextCabinet() { return cabinets.at(CurrentIndex() + 1); }
    bool AreAllCompleted() const;

    /// Puts it into the current cabinet. False when that is full, or when the trophy is in a cabinet already.
    bool PlaceTrophy(const std::string& achievementId);
    bool CompleteCabinetAndCheckIfHasNext();
    void ResetCabinets();

    void LoadCabinetsProgress();
    /// Writes the save file.
    void SaveCabinetsProgress() const;

    std::vector<CabinetData> cabinets;

private:
    std::size_t CurrentIndex() const;
};

}  // namespace game
