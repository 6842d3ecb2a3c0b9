#pragma once

#include "game/foundation/back_manager.hpp"
#include "game/prelude.hpp"

namespace game {

/// The player's consent to the privacy policy, which is apart from the ad network's own.
struct RODO {
    /// Asks for it, unless it has been given.
    static void TryOpenRODOPanel();
};

/// A component that its animator tells when the hide animation is over.
class IOnEndAnimation {
public:
    virtual ~IOnEndAnimation() = default;
    virtual void OnEndAnimation() = 0;
};

/// What the consent panels share: each holds the back key while it is shown, and goes when its animator has hidden it.
class ConsentPanel : public Component, public IBackAction, public IOnEndAnimation {
public:
    static void Describe(Schema<ConsentPanel>& schema);

    void OnBackAction() override {}
    void OnEndAnimation() override;

protected:
    void OnCreated() override { BackManager::instance()->RegisterObject(*this); }
    /// Starts the hide animation; from then on the buttons do nothing.
    void Leave(const std::string& trigger);
    bool IsLeaving() const;
};

/// Asks for consent. The only ways out are to agree and to leave the game.
class RODOInfoPanelController final : public ConsentPanel {
public:
    static void Describe(Schema<RODOInfoPanelController>& schema);

    void OnAgreeButtonPressed();
    void OnDisagreeButtonPressed();
    void ChangeAgreementCounter();

private:
    void OnCreated() override;

    int currentAgreement = 1;
};

/// Offers the privacy policy, and to withdraw consent.
class RODOPrivacyMenu final : public ConsentPanel {
public:
    static void Describe(Schema<RODOPrivacyMenu>& schema);

    void OnClickPrivacy();
    void OnClickCancelConsent();
    void OnBackAction() override;
};

/// Withdraws consent, says so, and asks again.
class RODOCancelConsentSucessfully final : public ConsentPanel {
public:
    static void Describe(Schema<RODOCancelConsentSucessfully>& schema);

private:
    void OnFirstFrame() override;

    float waitSeconds = 1;
};

}  // namespace game
