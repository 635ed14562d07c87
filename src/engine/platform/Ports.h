// The services of a phone, each behind a small interface: `Ports::Current().vibrator->Vibrate(0.02f)`.
#pragma once

#include <memory>

#include "engine/platform/Ads.h"
#include "engine/scene/World.h"

namespace qm {

/// In order; a key may come twice.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Track(const std::string& token, const EventParameters& parameters) = 0;
};

class Social {
public:
    virtual ~Social() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::function<void()>& done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) = 0;
};

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

class Network {
public:
    virtual ~Network() = default;
    /// Cheap enough to ask every frame.
    virtual Reachability GetReachability() = 0;
};

/// Gives the answer that it was made with.
class FixedNetwork final : public Network {
public:
    explicit FixedNetwork(Reachability answer) : answer(answer) {}
    Reachability GetReachability() override { return answer; }

private:
    Reachability answer;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(float seconds) = 0;
};

/// The one place that chooses an implementation of each. A test may put its own in any of them.
struct Ports : System {
    Ports();
    static Ports& Current() { return SystemOf<Ports>(); }

    std::unique_ptr<Ads> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<Network> network;
    std::unique_ptr<Vibrator> vibrator;
};

}  // namespace qm
