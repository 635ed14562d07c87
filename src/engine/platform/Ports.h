// The services of a phone, each behind a small interface: `Ports::Current().vibrator->Vibrate(0.02f)`.
#pragma once

#include <memory>

#include "engine/platform/Ads.h"
#include "engine/platform/Http.h"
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

/// Who this install is.
class Device {
public:
    using IdAnswer = std::function<void(const std::string& id, bool isTrackingLimited, const std::string& error)>;

    virtual ~Device() = default;
    /// Made once per install, and the same for every run of it.
    virtual std::string UniqueId() = 0;
    virtual std::string AppVersion() = 0;
    /// The answer comes at the start of a later frame, never within this call.
    virtual void RequestAdvertisingId(IdAnswer answer) = 0;
    /// Runs the answers that are due. The frame calls it.
    virtual void Deliver() = 0;
};

/// Opens a web address in the system's browser or store, without any shell in between.
class Browser {
public:
    virtual ~Browser() = default;
    /// Only http and https; anything else is refused with a warning.
    virtual void Open(const std::string& address) = 0;
};

/// The links that opened the app. They are only ever reported, never followed.
class DeepLinks {
public:
    virtual ~DeepLinks() = default;
    /// Each link comes once, at the start of a later frame.
    virtual void Listen(std::function<void(const std::string& link)> receive) = 0;
    virtual void Deliver() = 0;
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

    /// Hands over what has come in since the last frame.
    void Run(Phase phase) override;

    std::unique_ptr<Ads> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<Network> network;
    std::unique_ptr<Vibrator> vibrator;
    std::unique_ptr<Http> http;
    std::unique_ptr<Device> device;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<DeepLinks> deepLinks;
};

}  // namespace qm
