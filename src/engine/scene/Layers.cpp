/*
 * Turns layer names into indices and sets of layers into bits, going by the project's list of
 * names. A name's place in that list is its index, and its bit in a mask is 1 shifted by the
 * index: places 0 and 2 together give 5.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/Project.h"

namespace qm {

Layer Layer::Named(std::string_view name) { return Data::From(std::string(name)).As<Layer>(); }

const std::string& Layer::Name() const { return Project::Current().layers.at(index); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).index;
    return mask;
}

void Codec<Layer>::Read(const Data& data, Layer& layer, const ReadContext&) {
    const std::vector<std::string>& names = Project::Current().layers;
    const auto found = std::ranges::find(names, data.Text());
    if (found == names.end()) data.Fail("there is no layer '{}' (there are: {})", data.Text(), Join(names, ", "));
    layer.index = static_cast<int>(found - names.begin());
}

void Codec<LayerMask>::Read(const Data& data, LayerMask& mask, const ReadContext&) {
    if (data.IsMap()) {
        data.AllowOnly({"except"});
        mask = ~data.At("except").As<LayerMask>();
    } else if (data.IsScalar()) {
        mask = data.Text() == "all" ? kAllLayers : LayerMask{1u << data.As<Layer>().index};
    } else {
        mask = {};
        // Each item is read as a mask itself, so lists may nest, and an empty list matches no
        // layer.
        for (const Data& item : data.Items()) mask = mask | item.As<LayerMask>();
    }
}

}  // namespace qm
