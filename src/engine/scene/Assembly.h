// Puts objects together outside the world, where nothing on them wakes, and then places them in it.
#pragma once

#include "engine/scene/Template.h"

namespace qm {

class Assembly {
public:
    static std::unique_ptr<Object> Build(const Template::Node& root, Layer inherited);
    static std::unique_ptr<Object> Copy(Object& original);

    static Object& Place(std::unique_ptr<Object> object, const Placement& placement);
    /// Places the children at the top of the scene, all of them before the first wakes.
    static void PlaceChildren(std::unique_ptr<Object> holder);

private:
    using Unread = std::vector<std::pair<Component*, const Data*>>;
    using Pairs = std::vector<std::pair<Tracked*, Tracked*>>;

    static std::unique_ptr<Object> BuildBare(const Template::Node& node, Layer inherited, Unread& unread);
    static std::unique_ptr<Object> CopyBare(Object& original, Pairs& pairs);
};

}  // namespace qm
