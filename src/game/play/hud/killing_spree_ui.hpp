#pragma once

#include "game/play/hud/game_room_ui.hpp"

// The HUD of a mode that is played against the clock. No scene uses it.
namespace game {

/// One life.
class UI_Heart final : public Component {
public:
    static void Describe(Schema<UI_Heart>& schema) { schema.Field("heartImage", &UI_Heart::heartImage); }

    bool IsUsed() const { return !heartImage->IsEnabled(); }
    void Use() const { heartImage->SetEnabled(false); }

private:
    Ref<UiImage> heartImage;
};

/// The row of lives.
class UI_CharacterLifes final : public Component {
public:
    static void Describe(Schema<UI_CharacterLifes>& schema);

    void SetHeartsCount(int count);
    void UseHeart() const;
    int LifesLeft() const;

private:
    Template<UI_Heart> lifePrefab;
    Ref<SceneObject> lifesListTransform;

    std::vector<Ref<UI_Heart>> lifes;
};

/// Shows the kills so far out of those needed.
class UI_EnemiesKilledCount final : public Component {
public:
    static void Describe(Schema<UI_EnemiesKilledCount>& schema);

    void SetTarget(int count);
    void SetCurrentCount(int count);
    void IncrementCurrentCount() { SetCurrentCount(currentCount + 1); }

private:
    Ref<UiText> enemiesKilledText;

    int targetCount = 0;
    int currentCount = 0;
};

/// A dial that empties, and changes colour, as the round's time runs out.
class UI_Timer final : public Component {
public:
    static void Describe(Schema<UI_Timer>& schema);

    void SetTimer(float seconds) { roundTime = maxTime = seconds; }
    void StartTimer() { countingTime = true; }
    void StopTimer() { countingTime = false; }

private:
    void OnFrame() override;

    Color circleFull;
    Color circleHalf;
    Color circleEmpty;
    Ref<UiImage> fillCircle;

    float roundTime = 0;
    float maxTime = 0;
    bool countingTime = false;
};

/// Holds the parts together.
class KillingSpreeGameRoomUIController final : public RoomButtons {
public:
    static void Describe(Schema<KillingSpreeGameRoomUIController>& schema);

    Ref<UI_CharacterLifes> lifes;
    Ref<UI_BulletsList> bullets;
    Ref<UI_EnemiesKilledCount> enemiesKilled;
    Ref<UI_Timer> timer;
};

}  // namespace game
