#include "engine/platform/desktop/AdCard.h"

namespace qm::desktop {

QM_COMPONENT(AdCard);

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Add("seconds", &AdCard::seconds);
    fields.Require("rewardNote", &AdCard::rewardNote);
}

void AdCard::SetRewarded(bool rewarded) { rewardNote->SetActive(rewarded); }

void AdCard::Update() {
    if (!paused) elapsed += Time::UnscaledDelta();
    if (elapsed >= seconds) Close(true);
}

void AdCard::Close(bool watched) {
    Owner().SetActive(false);
    Owner().Destroy();
    std::exchange(closed, {})(watched);
}

}  // namespace qm::desktop
