/*
 * Turns a script's name or path into objects by walking the whole hierarchy and testing each
 * object against the path. The visible matches are the named ones with the unseen removed, and the
 * press point comes from the first of those that offers one. Nothing is kept between calls, so
 * each answer fits the scene as it is then.
 */
#include "drive/Screen.h"

#include "drive/Command.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace qm::drive {
namespace {

// Taken by value, since names are popped as they are met on the way up. For "Shop/Buy" the object
// itself takes off "Buy", a "Panel" between is passed over, and a "Shop" above empties the list.
bool Matches(const Object& object, std::vector<std::string_view> names) {
    if (object.Name() != names.back()) return false;
    for (Ref<const Object> above = object; above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

std::vector<Ref<Object>> FindWhere(Search search, const std::function<bool(const Object&)>& matches) {
    std::vector<Ref<Object>> found;
    World::Current().Top().ForEach(search, [&](Object& object) {
        if (matches(object)) found.emplace_back(object);
    });
    return found;
}

}  // namespace

std::vector<Ref<Object>> FindNamed(std::string_view name) {
    const std::vector<std::string_view> names = Split(name, '/');
    return FindWhere(Search::IncludeInactive, [&](const Object& object) { return Matches(object, names); });
}

std::vector<Ref<Object>> FindVisible(std::string_view name) {
    std::vector<Ref<Object>> found = FindNamed(name);
    std::erase_if(found, [](const Ref<Object>& object) { return !Ui::IsVisible(*object); });
    return found;
}

Vec2 PressPointOf(std::string_view name) {
    const std::vector<Ref<Object>> visible = FindVisible(name);
    for (const Ref<Object>& object : visible) {
        if (const std::optional<Vec2> point = Ui::FindPressPoint(*object)) return *point;
    }
    // The reasons go from absent to hidden to covered, as the later ones need a visible match:
    // back() has one only after the test for empty.
    if (FindNamed(name).empty()) Fail("there is no object '{}'", name);
    if (visible.empty()) Fail("'{}' is hidden", name);
    const Ref<Object> cover = Ui::HitTest(Ui::VisibleArea(*visible.back()).Center());
    if (cover) Fail("'{}' is covered by '{}'", name, cover->Path());
    Fail("'{}' lets the pointer through", name);
}

std::vector<Ref<Object>> FindButtons() {
    return FindWhere(Search::ActiveOnly,
                     [](const Object& object) { return Ui::TakesClicks(object) && Ui::FindPressPoint(object); });
}

}  // namespace qm::drive
