// Settings that are not the player's, such as keys and addresses. They come from config.yaml in the data folder, and
// QUELLMARCH_<NAME> in the environment overrides each. Defining one as a constant, where it is used, registers it:
//
//     const Setting<std::string> kAdKey("ad_key", "", {.check = IsHex, .expects = "hex digits", .secret = true});
#pragma once

#include <functional>

#include "engine/core/Codec.h"

namespace qm {

class AnySetting {
public:
    AnySetting(const AnySetting&) = delete;
    AnySetting& operator=(const AnySetting&) = delete;

    const std::string& Name() const { return name; }
    /// Throws a `ContentError` that names the setting, and shows the value only if it is no secret.
    void Validate(const Data& value) const;

protected:
    AnySetting(std::string name, std::string expects, bool secret);
    virtual ~AnySetting();

    virtual bool Accepts(const Data& value) const = 0;
    /// Null while the default holds.
    const Data* Given() const;

private:
    std::string name;
    std::string expects;
    bool secret;
};

template <class T>
class Setting final : public AnySetting {
public:
    struct Rules {
        std::function<bool(const T&)> check;
        /// Completes "it must be ...".
        std::string expects = std::same_as<T, bool> ? "true or false" : "a single value";
        bool secret = false;
    };

    /// The name is in lower case, with "_" between words.
    Setting(std::string name, T fallback, Rules rules = {})
        : AnySetting(std::move(name), std::move(rules.expects), rules.secret),
          fallback(std::move(fallback)),
          check(std::move(rules.check)) {}

    T Get() const { return Given() ? Given()->template As<T>() : fallback; }

private:
    bool Accepts(const Data& data) const override {
        const T value = data.As<T>();
        return !check || check(value);
    }

    T fallback;
    std::function<bool(const T&)> check;
};

/// While it lives, these values hold in place of those before.
class Settings {
public:
    /// Reads the folder's config.yaml, if there is one, and the environment. Throws for a bad or unknown setting.
    static Settings Load(const std::string& dataFolder);
    /// For tests: `const Settings settings({{"analytics_file", path}});`
    explicit Settings(const std::vector<std::pair<std::string, std::string>>& values);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

private:
    Settings(const Data& values, std::nullptr_t);

    Data before;
};

}  // namespace qm
