/*
 * Works parameters into a tree of content: `WithParameters` lays the arguments over the defaults,
 * and `Substitute` then walks the tree, handing keys and mixed texts to `Interpolate`.
 */
#include "engine/core/Parameters.h"

#include "engine/core/Codec.h"

namespace qm {

std::string Interpolate(std::string text, const Data& params) {
    if (text.find("${") == std::string::npos) return text;
    for (const auto& [name, value] : params.Entries()) {
        if (value.IsScalar()) text = ReplaceAll(std::move(text), "${" + name + "}", value.Text());
    }
    return text;
}

void Substitute(Data& data, const Data& params) {
    if (data.IsList()) {
        for (Data& item : data.Items()) Substitute(item, params);
    } else if (data.IsMap()) {
        for (auto& [key, value] : data.Entries()) {
            key = Interpolate(key, params);
            Substitute(value, params);
        }
    } else if (data.IsScalar() && data.Text().find('$') != std::string::npos) {
        // "$size" is replaced by the whole value, even a list or a map. "${size}" is looked up as
        // "{size}", normally finds nothing, and so goes to `Interpolate`.
        const Data* whole = data.Text().starts_with('$') ? params.Find(data.Text().substr(1)) : nullptr;
        data = whole ? *whole : Data(Data::Kind::Text, Interpolate(data.Text(), params), data.location);
    }
}

Data WithParameters(Data source, const Data& arguments, std::string_view name) {
    Data params = source.Get("params", Data());
    for (const auto& [key, value] : arguments.Entries()) {
        // Only names listed under "params" are accepted, which catches misspelt arguments.
        if (!params.Find(key)) value.Fail("{} has no parameter '{}'", name, key);
        params.Set(key, value);
    }
    // Taken out first, so that the block is neither walked nor left in the result.
    source.Remove("params");
    if (!params.IsNull()) Substitute(source, params);
    return source;
}

}  // namespace qm
