/*
 * Plays the part of an ad service by opening an AdCard and turning the way it closes into ad
 * events. Each event goes through Send into the Outbox, so listeners hear it in a later pass of
 * the Pointer phase and not inside the call that caused it. One card serves both kinds of ad, so
 * neither is ready while it is open.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/desktop/AdCard.h"
#include "engine/platform/desktop/DesktopPorts.h"
#include "engine/scene/Template.h"

namespace qm::desktop {
namespace {

const Setting<bool> kInterstitials("interstitials", false);

const AdPlacement kPlacement{1, "reward"};
const AdError kNotReady{1, "no ad is ready"};
const AdError kNoCard{2, "the ad's card cannot be shown"};

/// Delivers events at the start of the next frame's game logic.
class Outbox : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Pointer) return;
        // The list is taken out whole, so events that a listener sends wait for the next pass.
        for (const auto& [sender, deliver] : std::exchange(waiting, {})) {
            try {
                // The closure refers to a signal inside the sender, so it may run only while the
                // sender lives.
                if (sender) deliver();
            } catch (const std::exception& error) {
                Log::Fault("ad event: {}", error.what());
            }
        }
    }

    std::vector<std::pair<Ref<Tracked>, std::function<void()>>> waiting;
};

class CardAds final : public Ads, public Tracked {
public:
    void Start(const std::string&, const std::vector<std::string>& units) override {
        hasVideos = std::ranges::count(units, "rewardedvideo") > 0;
        hasInterstitials = std::ranges::count(units, "interstitial") > 0 && kInterstitials.Get();
        Send(videoAvailabilityChanged, hasVideos);
    }
    void CheckIntegration() override {
        if (!hasVideos) Log::Warning("ads were not started with the unit for rewarded videos");
    }
    void SetAppPaused(bool paused) override {
        if (card) card->SetPaused(paused);
    }

    // Nothing here clears `card`, so readiness returns when the reference tests false after the
    // card is gone.
    bool IsVideoReady() const override { return hasVideos && !card; }
    void LoadVideo(const std::string&) override { Send(videoAvailabilityChanged, IsVideoReady()); }
    void ShowVideo() override {
        if (!IsVideoReady()) return Send(videoShowFailed, kNotReady);
        if (!OpenCard(true)) return Send(videoShowFailed, kNoCard);
        card->closed.Add(this, &CardAds::EndVideo);
        Send(videoOpened);
        Send(videoStarted);
    }

    bool IsInterstitialReady() const override { return isInterstitialLoaded && !card; }
    // While they are switched off a load gets no answer: a failure would only be retried for ever.
    void LoadInterstitial() override {
        isInterstitialLoaded = hasInterstitials;
        if (isInterstitialLoaded) Send(interstitialReady);
    }
    void ShowInterstitial() override {
        if (!IsInterstitialReady()) return Send(interstitialShowFailed, kNotReady);
        if (!OpenCard(false)) return Send(interstitialShowFailed, kNoCard);
        // Spent only once a card is open, so a show that failed can be tried again without another
        // load.
        isInterstitialLoaded = false;
        card->closed.Add(this, [this](bool) { Send(interstitialClosed); });
        Send(interstitialOpened);
        Send(interstitialShowSucceeded);
    }

private:
    // The arguments are copied now, so a listener gets the state as it was when sent. The signal
    // is held by reference and must belong to this object.
    void Send(const auto& signal, auto... args) {
        SystemOf<Outbox>().waiting.emplace_back(this, [&signal, args...] { signal(args...); });
    }

    bool OpenCard(bool rewarded) {
        const Asset<Template> source = Resources::Load<Template>("Prefabs/Platform/AdCard");
        if (!source) return false;
        card = Instantiate(source).Get<AdCard>();
        // A change of scene must not take the card away, or its closing events would never be
        // sent.
        card->Owner().KeepAcrossScenes();
        card->SetRewarded(rewarded);
        return true;
    }

    // A full run sends ended, rewarded and closed, in that order; closing early sends closed
    // alone.
    void EndVideo(bool watched) {
        if (watched) {
            Send(videoEnded);
            Send(videoRewarded, kPlacement);
        }
        Send(videoClosed);
    }

    Ref<AdCard> card;
    bool hasVideos = false;
    bool hasInterstitials = false;
    bool isInterstitialLoaded = false;
};

}  // namespace

std::unique_ptr<Ads> MakeAds() { return std::make_unique<CardAds>(); }

}  // namespace qm::desktop
