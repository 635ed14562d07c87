/*
 * Keeps a registry of the known settings and one set of current values for the whole process. Each
 * AnySetting registers itself under its name and looks its value up in the current ones. Load
 * reads the config file, then the environment, and the resulting Settings object puts the values
 * in force until it is destroyed, when the earlier ones return. Overlapping objects must therefore
 * end in the reverse order of their creation.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <unistd.h>

#include "engine/core/Files.h"

namespace qm {
namespace {

constexpr std::string_view kPrefix = "QUELLMARCH_";

// A static inside a function is ready even for a setting that is constructed before this file's
// own globals.
std::map<std::string, const AnySetting*>& Known() {
    static std::map<std::string, const AnySetting*> known;
    return known;
}

Data& Current() {
    static Data values;
    return values;
}

void Validate(const std::string& name, const Data& value) {
    if (const auto found = Known().find(name); found != Known().end()) return found->second->Validate(value);
    std::vector<std::string> names;
    for (const auto& [known, setting] : Known()) names.push_back(known);
    value.Fail("there is no setting '{}' (there are: {})", name, Join(names, ", "));
}

void ReadEnvironment(Data& values) {
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view line = *entry;
        const size_t equals = line.find('=');
        if (!line.starts_with(kPrefix) || equals == std::string_view::npos) continue;
        const std::string_view variable = line.substr(0, equals);
        // QUELLMARCH_LOG_LEVEL=a=b becomes the setting "log_level" with the text "a=b", as only
        // the first equals sign splits.
        std::string name(variable.substr(kPrefix.size()));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        values.Set(name, Data(Data::Kind::Text, std::string(line.substr(equals + 1)), Location(variable)));
    }
}

Data ToData(const std::vector<std::pair<std::string, std::string>>& values) {
    Data data;
    for (const auto& [name, value] : values) data.Set(name, Data::From(value));
    return data;
}

}  // namespace

AnySetting::AnySetting(std::string name, std::string expects, bool secret)
    : name(std::move(name)), expects(std::move(expects)), secret(secret) {
    // Uses the member, since the parameter of the same name has been moved from.
    if (!Known().emplace(this->name, this).second) throw std::logic_error("two settings are named " + this->name);
}

AnySetting::~AnySetting() { Known().erase(name); }

const Data* AnySetting::Given() const { return Current().Find(name); }

void AnySetting::Validate(const Data& value) const {
    try {
        if (Accepts(value)) return;
    } catch (const ContentError&) {
        // Its message may quote the value.
    }
    // A secret's value stays out of the message, and so does one that is not a scalar.
    const std::string shown = secret || !value.IsScalar() ? "" : Format(", not '{}'", value.Text());
    value.Fail("the setting '{}' must be {}{}", name, expects, shown);
}

Settings Settings::Load(const std::string& dataFolder) {
    const std::string file = dataFolder + "/config.yaml";
    Data values = Files::Exists(file) ? Data::FromYaml(Files::Read(file), file) : Data();
    ReadEnvironment(values);
    return {values, nullptr};
}

Settings::Settings(const std::vector<std::pair<std::string, std::string>>& values)
    : Settings(ToData(values), nullptr) {}

Settings::Settings(const Data& values, std::nullptr_t) : before(Current()) {
    // Checks every value before setting any: if the constructor throws, no destructor runs to
    // restore the earlier values.
    for (const auto& [name, value] : values.Entries()) Validate(name, value);
    for (const auto& [name, value] : values.Entries()) Current().Set(name, value);
}

Settings::~Settings() { Current() = std::move(before); }

}  // namespace qm
