/*
 * Turns a tree of shape descriptions into facets and nodes of the model. Add passes each map down
 * a fixed chain: AddRepeats offsets the copies, AddMirrors resolves the values and reflects, and
 * AddPlaced applies style and transform before it branches into a solid, part, node or group.
 * Parts and groups go back to Add, so matrices multiply from the root inwards and inner styles
 * replace outer ones. A setting is copied before it is changed, so siblings do not affect each
 * other.
 */
#include "bake/model/Assembler.h"

#include <algorithm>

namespace qm::bake {
namespace {

constexpr int kDeepestPart = 32;
constexpr std::string_view kStyleKeys[] = {"color", "along",    "edge", "vary", "smooth",
                                           "grid",  "material", "mesh", "bone"};
constexpr std::string_view kPlacingKeys[] = {"at", "turn", "scale", "mirror", "repeat", "each", "step", "spin", "if"};
constexpr std::string_view kSolidKeys[] = {"on", "drop", "paint", "rough"};

bool Holds(const auto& keys, std::string_view key) { return std::ranges::find(keys, key) != std::end(keys); }

void CheckKeys(const Data& shape, std::string_view kind, std::vector<std::string_view> options) {
    for (const auto& [key, value] : shape.Entries()) {
        if (key == kind || Holds(options, key) || Holds(kStyleKeys, key) || Holds(kPlacingKeys, key)) continue;
        value.Fail("a {} has no '{}'", kind, key);
    }
}

Solid MakeSolid(const Data& shape) {
    for (const SolidKind& kind : SolidKinds()) {
        if (!shape.Find(kind.name)) continue;
        std::vector<std::string_view> options = kind.options;
        options.insert(options.end(), std::begin(kSolidKeys), std::end(kSolidKeys));
        CheckKeys(shape, kind.name, options);
        return kind.make(shape);
    }
    shape.Fail("expected one of box, cylinder, extrude, lathe, loft, sphere, tube, plate, face, group, part, node");
}

/// A group's members are left alone: each is resolved in its own scope when its turn comes.
Data ResolveShape(const Data& source, const Scope& scope) {
    Data shape(Data::Kind::Map, {}, source.location);
    for (const auto& [key, value] : source.Entries()) {
        shape.Set(key, key == "group" && !value.IsScalar() ? value : scope.Resolve(value));
    }
    return shape;
}

// The numbers 0 and -1 leave a shape out, and 0.5 keeps it. Other text than "false" counts as yes,
// and so does a list or a map.
bool IsWanted(const Data& source, const Scope& scope) {
    const Data* condition = source.Find("if");
    if (!condition) return true;
    const Data value = scope.Resolve(*condition);
    if (!value.IsScalar()) return !value.IsNull();
    const std::optional<float> number = ParseNumber<float>(value.Text());
    return number ? *number > 0 : value.Text() != "false";
}

float LowestPoint(const Solid& solid, const Mat4& matrix) {
    float lowest = kInfinity;
    for (const Solid::Point& point : solid.points) lowest = std::min(lowest, TransformPoint(matrix, point.position).y);
    return lowest;
}

}  // namespace

Assembler::Assembler(Model& model, const Skeleton& skeleton, Palette palette, Data parts)
    : model(model), skeleton(skeleton), palette(std::move(palette)), parts(std::move(parts)) {}

void Assembler::Add(const Data& source, const Scope& scope, const Setting& setting) {
    if (source.IsMap()) return AddRepeats(source, scope, setting);
    for (const Data& shape : source.Items()) Add(shape, scope, setting);
}

void Assembler::AddRepeats(const Data& source, const Scope& scope, const Setting& setting) {
    // The source is still unresolved here, and values are read in the outer scope, so each,
    // repeat, step and spin cannot use this repeat's own i or it.
    const auto read = [&]<class T>(std::string_view key, T fallback) {
        const Data* value = source.Find(key);
        return value ? scope.Resolve(*value).As<T>() : fallback;
    };
    const auto each = read("each", std::vector<Data>());
    const int count = source.Find("each") ? static_cast<int>(each.size()) : RoundToInt(read("repeat", 1.f));
    for (int i = 0; i < count; ++i) {
        Scope inner(&scope);
        // A shape that does not repeat sets no i of its own, so the one from an enclosing repeat
        // stays visible.
        if (source.Find("each") || source.Find("repeat")) inner.Set("i", Data::From(i));
        if (source.Find("each")) inner.Set("it", each[i]);
        if (!IsWanted(source, inner)) continue;
        const auto times = static_cast<float>(i);
        // The first copy stays in place. A step of (2, 0, 0) puts the next ones at x = 2 and 4,
        // and spin does not bend that line. Without a step, spin turns each copy about the origin,
        // so shapes that stand off it form a ring.
        AddMirrors(source, inner, setting,
                   Compose(read("step", kZero) * times, Euler(read("spin", kZero) * times), kOne));
    }
}

void Assembler::AddMirrors(const Data& source, const Scope& scope, const Setting& setting, const Mat4& copy) {
    const Data shape = ResolveShape(source, scope);
    std::vector<Setting> images{setting};
    for (const char letter : shape.Get<std::string>("mirror", "")) {
        if (letter < 'x' || letter > 'z') shape.At("mirror").Fail("expected some of the letters x, y and z");
        // Each letter doubles the images, so "xz" gives four. The loop runs over a copy because
        // the list grows meanwhile.
        for (Setting image : std::vector(images)) {
            image.matrix[letter - 'x'] *= -1;
            // Only x swaps left and right, and a second reflection in x, as in a mirrored group
            // within another, swaps them back.
            image.mirrored ^= letter == 'x';
            images.push_back(std::move(image));
        }
    }
    for (Setting& image : images) {
        // The copy's offset comes after the reflection and so is reflected too: a step to x = 2
        // lands at -2 in the x image.
        image.matrix *= copy;
        AddPlaced(shape, scope, std::move(image));
    }
}

void Assembler::AddPlaced(const Data& shape, const Scope& scope, Setting setting) {
    for (const auto& [key, value] : shape.Entries()) {
        if (Holds(kStyleKeys, key)) setting.style.Set(key, value);
    }
    Mat4 local = Compose(shape.Get("at", kZero), shape.Get("turn", kNoRotation), shape.Get("scale", kOne));
    if (!shape.Find("group") && !shape.Find("part") && !shape.Find("node")) {
        Solid solid = MakeSolid(shape);
        // The lowest point is measured after at, turn and scale, so the height in at cancels out
        // while its x and z add to those of on. A solid that reaches down to -0.5, with on at
        // height 2, rises by 2.5.
        if (const Data* on = shape.Find("on")) local[3] += Vec4(on->As<Vec3>() - kUp * LowestPoint(solid, local), 0);
        setting.matrix *= local;
        return AddSolid(std::move(solid), shape, setting);
    }
    setting.matrix *= local;
    if (shape.Find("part")) return AddPart(shape, scope, setting);
    if (shape.Find("node")) return AddNode(shape, setting);
    CheckKeys(shape, "group", {});
    Add(shape.At("group"), scope, setting);
}

void Assembler::AddPart(const Data& shape, const Scope& scope, const Setting& setting) {
    CheckKeys(shape, "part", {"with"});
    const Data& name = shape.At("part");
    if (!parts.Find(name.Text())) name.Fail("there is no part '{}'", name.Text());
    Data part = parts.At(name.Text());
    const Data defaults = part.Get("takes", Data());
    const Data given = shape.Get("with", Data());
    part.Remove("takes");

    Scope inner(&scope);
    for (const auto& [key, value] : given.Entries()) {
        if (!defaults.Find(key)) value.Fail("the part '{}' takes no '{}'", name.Text(), key);
    }
    // Given values were already resolved in the caller's scope by ResolveShape. Defaults are
    // resolved here one after another, so a default can use the parameters set before it.
    for (const auto& [key, value] : defaults.Entries())
        inner.Set(key, given.Find(key) ? given.At(key) : inner.Resolve(value));
    // A part nested inside itself would recurse without end, so the 33rd level is an error.
    if (++partDepth > kDeepestPart) name.Fail("the part '{}' holds itself", name.Text());
    Add(part, inner, setting);
    --partDepth;
}

void Assembler::AddNode(const Data& shape, const Setting& setting) {
    CheckKeys(shape, "node", {});
    Node node{setting.mirrored ? OppositeName(shape.At("node").Text()) : shape.At("node").Text()};
    if (IndexOfName(model.nodes, node.name) >= 0) shape.Fail("there are two nodes '{}'", node.name);
    // A reflected matrix is no rotation, so only its z and y axes are used and x follows from
    // them; scale is dropped.
    node.local = {Vec3(setting.matrix[3]), LookRotation(Vec3(setting.matrix[2]), Vec3(setting.matrix[1]))};
    if (const Data* bone = setting.style.Find("bone"); bone && !skeleton.bones.empty()) {
        node.parent = skeleton.ReadBinding(*bone, setting.mirrored).bones[0];
        // This makes the position relative to the bone. A shift is enough when bones have no
        // rotation at the time of binding, which AddSkin also takes for granted.
        node.local.position -= skeleton.bones[node.parent].position;
    }
    model.nodes.push_back(std::move(node));
}

void Assembler::AddSolid(Solid solid, const Data& shape, const Setting& setting) {
    const Data* materialName = setting.style.Find("material");
    const int material = materialName ? IndexOfName(model.materials, materialName->Text()) : 0;
    if (material < 0) materialName->Fail("there is no material '{}'", materialName->Text());
    for (Facet& facet : Surface(std::move(solid), shape, setting, palette, skeleton)) {
        facet.material = material;
        MeshNamed(setting.style.Get<std::string>("mesh", "Body")).facets.push_back(std::move(facet));
    }
}

Mesh& Assembler::MeshNamed(const std::string& name) {
    const int index = IndexOfName(model.meshes, name);
    return index < 0 ? model.meshes.emplace_back(Mesh{name}) : model.meshes[index];
}

}  // namespace qm::bake
