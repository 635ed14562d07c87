// The number that rises from an enemy where the player's shot hit it, and fades. Numbers come from the pool, drawn
// on the battle canvas at the hit's screen point.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace qm {

class DamageNumber : public Component {
public:
    static void Describe(Fields<DamageNumber>& fields);

    /// Shows `damage` (rounded up) over the world point; a head shot is larger and in the action colour.
    static void Show(Vec3 worldPoint, float damage, bool isHead, float scale);
    /// The template's pool name.
    static constexpr const char* kTemplate = "Prefabs/UI/DamageNumber";

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Place(Vec3 worldPoint, float damage, bool isHead, float scale);

    Ref<Text> label;
    Vec3 anchor{};
    float age = 0;
    float rise = 90;
    float seconds = 0.8f;
};

}  // namespace qm
