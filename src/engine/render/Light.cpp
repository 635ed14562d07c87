/*
 * Exposes a light's settings as named fields and keeps the light in the stage's list from
 * `OnEnable` to `OnDisable`, so that disabled ones drop out.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"

namespace qm {

QM_COMPONENT(Light);

void Light::Describe(Fields<Light>& fields) {
    fields.Add("kind", &Light::kind);
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("range", &Light::range);
    fields.Add("layers", &Light::layers);
    fields.Add("shadows", &Light::shadows);
}

void Light::OnEnable() { SystemOf<Stage>().lights.Add(*this); }

void Light::OnDisable() { SystemOf<Stage>().lights.Remove(*this); }

}  // namespace qm
