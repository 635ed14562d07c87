/*
 * Counts a card's time until it has run `seconds` or the button is pressed, then reports which it
 * was and destroys the card. Pausing stops only the count.
 */
#include "engine/platform/desktop/AdCard.h"

namespace qm::desktop {

QM_COMPONENT(AdCard);

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Add("seconds", &AdCard::seconds);
    fields.Require("btn_Close", &AdCard::btn_Close);
    fields.Require("progress", &AdCard::progress);
    fields.Require("countdown", &AdCard::countdown);
    fields.Require("rewardNote", &AdCard::rewardNote);
}

void AdCard::SetRewarded(bool rewarded) { rewardNote->SetActive(rewarded); }

void AdCard::Awake() {
    btn_Close->clicked.Add(this, [this] { Close(false); });
    ShowProgress();
}

void AdCard::ShowProgress() {
    progress->SetFill(elapsed / seconds);
    // At 1.2 of 3 seconds this shows 2, with the bar at 0.4.
    countdown->SetNumber(CeilToInt(seconds - elapsed));
}

void AdCard::Update() {
    if (!paused) elapsed += Time::UnscaledDelta();
    ShowProgress();
    if (elapsed >= seconds) Close(true);
}

void AdCard::Close(bool watched) {
    Owner().SetActive(false);
    Owner().Destroy();
    // The listeners are taken out first, so a second Close finds none and `closed` fires once.
    std::exchange(closed, {})(watched);
}

}  // namespace qm::desktop
