/*
 * Appends analytics and social events to files, one JSON object to a line. Both classes hand their
 * fields to one function, which adds the time, finds the file and writes. The file is opened and
 * closed for each event, so no stream is held between calls.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Settings.h"
#include "engine/platform/desktop/DesktopPorts.h"

namespace qm::desktop {
namespace {

const Setting<std::string> kAnalyticsFile("analytics_file", "", {.expects = "the path of a file"});
const Setting<std::string> kSocialFile("social_file", "", {.expects = "the path of a file"});

// Each parameter becomes a list of two: a=1, b=2 turns into [[a, 1], [b, 2]], in the order in
// which the parameters are walked.
Data ToData(const EventParameters& parameters) {
    Data list(Data::Kind::List);
    for (const auto& [key, value] : parameters) list.Items().push_back(Data::From(std::vector{key, value}));
    return list;
}

void Append(const Setting<std::string>& setting, const std::vector<Data::Entry>& fields) {
    if (setting.Get().empty()) return;
    // Rounded down to whole seconds since the clock's epoch.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch().count();
    Data line;
    line.Set("time", Data(Data::Kind::Literal, std::to_string(seconds)));
    for (const auto& [key, value] : fields) line.Set(key, value);

    // A relative path is put below the data folder; an absolute one replaces it, as `/` does for
    // paths.
    const std::filesystem::path path = std::filesystem::path(App::Current().dataFolder) / setting.Get();
    // `std::endl` flushes before the stream is tested, so a failed open and a failed write both
    // end in the warning, and the game goes on.
    if (!(std::ofstream(path, std::ios::app) << line.ToJson() << std::endl)) {
        Log::Warning("cannot write to {}, which '{}' names", path.string(), setting.Name());
    }
}

class FileAnalytics final : public Analytics {
public:
    void Track(const std::string& token, const EventParameters& parameters) override {
        Append(kAnalyticsFile, {{"token", Data::From(token)}, {"parameters", ToData(parameters)}});
    }
};

class FileSocial final : public Social {
public:
    bool IsInitialized() const override { return initialized; }
    // `done` runs before this returns, so the caller must be ready for it by then.
    void Initialize(const std::function<void()>& done) override {
        initialized = true;
        if (done) done();
    }
    void ActivateApp() override { Append(kSocialFile, {Event("activate")}); }
    void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) override {
        Append(kSocialFile, {Event("purchase"),
                             {"amount", Data::From(amount)},
                             {"currency", Data::From(currency)},
                             {"parameters", ToData(parameters)}});
    }

private:
    static Data::Entry Event(const std::string& name) { return {"event", Data::From(name)}; }

    bool initialized = false;
};

}  // namespace

std::unique_ptr<Analytics> MakeAnalytics() { return std::make_unique<FileAnalytics>(); }
std::unique_ptr<Social> MakeSocial() { return std::make_unique<FileSocial>(); }

}  // namespace qm::desktop
