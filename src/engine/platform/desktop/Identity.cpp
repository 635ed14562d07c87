/*
 * Gives the game the ids of this install, opens web pages, and hands over the link from the
 * command line. The ids are read from a file in the data folder, or made when that fails, and then
 * stay in memory. Answers about the advertising id and the link wait for `Deliver`, so the game's
 * callbacks run when the caller chooses.
 */
#include <random>

#include <SDL.h>

#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopPorts.h"

namespace qm::desktop {
namespace {

constexpr const char* kIdFile = "device.yaml";

/// Not from the game's random source, which must give the same run for the same seed.
std::string NewId() {
    std::random_device entropy;
    // Both ends are included, so each digit holds 4 bits and the 32 of them 128.
    std::uniform_int_distribution<uint32_t> digit(0, 15);
    std::string id(32, '0');
    for (char& c : id) c = "0123456789abcdef"[digit(entropy)];
    return id;
}

/// The two ids of this install, made on first use.
class InstallIds final : public Device {
public:
    std::string UniqueId() override { return Ids().first; }
    std::string AppVersion() override { return QM_VERSION; }
    void RequestAdvertisingId(IdAnswer answer) override { waiting.push_back(std::move(answer)); }
    void Deliver() override {
        // The list is emptied before the answers run, so a request made inside one waits for the
        // next call instead of changing the list under the loop.
        for (const IdAnswer& answer : std::exchange(waiting, {})) answer(Ids().second, false, "");
    }

private:
    const std::pair<std::string, std::string>& Ids() {
        if (!ids.first.empty()) return ids;
        const std::string path = App::Current().dataFolder + "/" + kIdFile;
        try {
            if (Files::Exists(path)) {
                // `Make` writes JSON, which a YAML reader takes as well. A missing key throws
                // before `ids` is assigned, so no half-read pair is left.
                const Data data = Data::FromYaml(Files::Read(path), path);
                ids = {data.At("device").As<std::string>(), data.At("advertising").As<std::string>()};
            }
        } catch (const std::exception& error) {
            Log::Warning("{}", error.what());
        }
        // Reached with no file, an unreadable one or an empty id. Both ids are then made anew,
        // never just one.
        if (ids.first.empty() || ids.second.empty()) Make(path);
        return ids;
    }

    void Make(const std::string& path) {
        ids = {NewId(), NewId()};
        Data data;
        data.Set("device", Data::From(ids.first));
        data.Set("advertising", Data::From(ids.second));
        try {
            Files::WriteSafely(path, data.ToJson());
        } catch (const std::exception& error) {
            // The new ids still hold in memory until the game ends.
            Log::Warning("the ids of this install are not kept: {}", error.what());
        }
    }

    std::pair<std::string, std::string> ids;
    std::vector<IdAnswer> waiting;
};

bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

class SystemBrowser final : public Browser {
public:
    void Open(const std::string& address) override {
        if (!IsWebAddress(address)) return Log::Warning("'{}' is no web address, and is not opened", address);
        // SDL starts the desktop's opener with the address as its one argument; no shell reads it.
        if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("cannot open {}: {}", address, SDL_GetError());
    }
};

class CommandLineLink final : public DeepLinks {
public:
    explicit CommandLineLink(std::string link) : link(std::move(link)) {}
    void Listen(std::function<void(const std::string&)> receive) override { receiver = std::move(receive); }
    void Deliver() override {
        // A link without a receiver is kept for a later call. It is cleared before the receiver
        // runs, so it is given only once.
        if (receiver && !link.empty()) receiver(std::exchange(link, {}));
    }

private:
    std::string link;
    std::function<void(const std::string&)> receiver;
};

}  // namespace

std::unique_ptr<Device> MakeDevice() { return std::make_unique<InstallIds>(); }
std::unique_ptr<Browser> MakeBrowser() { return std::make_unique<SystemBrowser>(); }
std::unique_ptr<DeepLinks> MakeDeepLinks(std::string link) {
    return std::make_unique<CommandLineLink>(std::move(link));
}

}  // namespace qm::desktop
