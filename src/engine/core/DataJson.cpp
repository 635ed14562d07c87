/*
 * Reads JSON into a `Data` tree and writes a tree back as JSON. Reading is driven by the parser:
 * each event either adds a finished node or opens or closes a container, and a stack of open
 * containers tells where the next node belongs. Every node gets the same location, a file without
 * a line. Writing recurses through the tree and joins the parts without spaces.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"

namespace qm {
namespace {

using Json = nlohmann::json;

/// Builds the tree from the parser's events, which keeps the order of keys and the digits of numbers.
class TreeBuilder final : public Json::json_sax_t {
public:
    explicit TreeBuilder(std::string_view file) : where(file) {}

    bool null() override { return Add(Data::Kind::Null); }
    bool boolean(bool value) override { return Add(Data::Kind::Literal, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Add(Data::Kind::Literal, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Data::Kind::Literal, std::to_string(value)); }
    // The digits are kept as written, so 1.50 stays "1.50" and does not pass through a double.
    bool number_float(number_float_t, const string_t& digits) override { return Add(Data::Kind::Literal, digits); }
    bool string(string_t& text) override { return Add(Data::Kind::Text, text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Data::Kind::Map); }
    bool start_array(size_t) override { return Open(Data::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        nextKey = name;
        return true;
    }
    // The parser's own message quotes the text, which may be private.
    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw ContentError(Format("{}: not valid JSON at byte {}", where.ToString(), position));
    }

    Data root;

private:
    static constexpr size_t kDeepest = 200;

    // Puts a node into the innermost open container, or makes it the root when none is open. A key
    // given twice keeps its first position and its last value, because `Set` replaces.
    Data& Place(Data node) {
        if (open.empty()) return root = std::move(node);
        Data& parent = *open.back();
        return parent.IsMap() ? parent.Set(nextKey, std::move(node)) : parent.Items().emplace_back(std::move(node));
    }
    bool Add(Data::Kind kind, std::string text = {}) {
        Place(Data(kind, std::move(text), where));
        return true;
    }
    bool Open(Data::Kind kind) {
        // The builder needs no recursion, but writing, copying and destroying the tree do, and
        // this bounds their depth. The 201st nested container is refused.
        if (open.size() == kDeepest) throw ContentError(where.ToString() + ": nested too deeply");
        // The pointer stays good while it is on the stack: new nodes go only into the innermost
        // container, so the vector that holds an open one cannot grow until it is closed.
        open.push_back(&Place(Data(kind, {}, where)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Location where;
    std::vector<Data*> open;
    std::string nextKey;
};

// Bytes that are not valid UTF-8 become replacement characters; the default handler would throw.
std::string Quote(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

Data Data::FromJson(std::string_view text, std::string_view file) {
    TreeBuilder builder(file);
    Json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Data::ToJson() const {
    if (kind == Kind::Null) return "null";
    if (kind == Kind::Literal) return text;
    if (kind == Kind::Text) return Quote(text);
    std::vector<std::string> parts;
    // At most one of the two loops has anything to do, as a node holds either items or entries.
    for (const Data& item : items) parts.push_back(item.ToJson());
    for (const auto& [key, value] : entries) parts.push_back(Quote(key) + ':' + value.ToJson());
    return IsList() ? '[' + Join(parts, ",") + ']' : '{' + Join(parts, ",") + '}';
}

}  // namespace qm
