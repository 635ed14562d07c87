/*
 * Chooses the atmosphere that a camera sees. Environments are listed with the stage while they are
 * enabled. `For` prefers an enabled one on the camera's own object and otherwise falls back on
 * `Current`, which searches the stage's list.
 */
#include "engine/render/Environment.h"

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"

namespace qm {

QM_COMPONENT(Environment);

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("zenith", &Atmosphere::zenith);
    fields.Add("horizon", &Atmosphere::horizon);
    fields.Add("cloudColor", &Atmosphere::cloudColor);
    fields.Add("clouds", &Atmosphere::clouds);
    fields.Add("stars", &Atmosphere::stars);
    fields.Add("skyLight", &Atmosphere::skyLight);
    fields.Add("groundLight", &Atmosphere::groundLight);
    fields.Add("fogStart", &Atmosphere::fogStart);
    fields.Add("fogEnd", &Atmosphere::fogEnd);
    fields.Add("fogOpacity", &Atmosphere::fogOpacity);
    fields.Add("shadowCenter", &Atmosphere::shadowCenter);
    fields.Add("shadowSize", &Atmosphere::shadowSize);
    fields.Add("groundHeight", &Atmosphere::groundHeight);
    fields.Add("contactShade", &Atmosphere::contactShade);
}

const Atmosphere& Environment::Current() {
    // Static because a reference to it is returned, and must stay valid after the call.
    static const Atmosphere kDefault;
    const Atmosphere* latest = &kDefault;
    for (const Environment* environment : SystemOf<Stage>().environments.All()) {
        // One that shares its object with a camera is passed over here, as it serves that camera
        // alone. The loop runs to the end, so the last match wins.
        if (!environment->Get<Camera>()) latest = environment;
    }
    return *latest;
}

const Atmosphere& Environment::For(const Camera& camera) {
    const Ref<Environment> own = camera.Get<Environment>();
    // A disabled component can still be found on the object, hence the second test.
    return own && own->IsEnabled() ? *own : Current();
}

void Environment::OnEnable() { SystemOf<Stage>().environments.Add(*this); }

void Environment::OnDisable() { SystemOf<Stage>().environments.Remove(*this); }

}  // namespace qm
