/*
 * Loads a template, strips it to its visuals and poses it at a given moment of a clip, with its
 * particles run up to the same time. The constructor fills the clip lists and builds the rig on
 * them; Show then sets the pose and the particles, and Measure reads the bounds of the result.
 * Particle time is carried from one Show to the next, so moments must be asked for in rising order
 * until Hide.
 */
#include "sheet/Subject.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace qm::sheet {

Subject::Subject(const std::string& path, const std::string& clipModel)
    : object(Instantiate(Resources::Require<Template>(path), {.active = false})) {
    // Only what can be seen stays: the rest would expect a game around it.
    for (const Ref<Component>& component : object->GetAllBelow<Component>(Search::IncludeInactive)) {
        if (!dynamic_cast<Visual*>(component.Get())) component->Remove();
    }
    World::Current().Step(0);

    const std::string& source = clipModel.empty() ? path : clipModel;
    if (!clipModel.empty() || Resources::Exists<Model>(path)) {
        // Both lists grow together, so an index from IndexOf is good for either, and for the rig.
        // A clip's resource name is its model's with the animation added, such as
        // Models/Characters/Zombie#Walk.
        for (const Model::Animation& animation : Resources::Require<Model>(source)->animations) {
            clipNames.push_back(animation.name);
            clips.push_back(Resources::Require<AnimationClip>(Format("{}#{}", source, animation.name)));
        }
    }
    rig.emplace(*object, clips);
}

bool Subject::HasParticles() const { return !object->GetAllBelow<ParticleSystem>(Search::IncludeInactive).empty(); }

int Subject::Triangles() const {
    size_t indices = 0;
    for (const Ref<MeshRenderer>& renderer : object->GetAllBelow<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->mesh) indices += renderer->mesh->indices.size();
    }
    return static_cast<int>(indices / 3);
}

Bounds Subject::Measure() const {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : object->GetAllBelow<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    // Particles have no mesh renderer to ask, so their quads are built just to add the corners.
    Geometry quads;
    for (const Ref<ParticleSystem>& system : object->GetAllBelow<ParticleSystem>()) {
        system->AddQuads(system->SpaceToWorld(), kNoRotation, kZero, quads);
    }
    for (const DrawVertex& vertex : quads.vertices) bounds.Add(vertex.position);
    return bounds;
}

void Subject::Show(const std::string& clip, float seconds) {
    // Must be tested before the object is made active: after a Hide, the particles start over.
    if (!object->IsActive()) particleTime.reset();
    object->SetActive(true);
    rig->Begin();
    // Without a clip nothing is mixed in, which leaves the rest pose. An unknown name throws here,
    // out of IndexOf.
    if (!clip.empty()) rig->Mix(IndexOf(clip), seconds, 1, rig->MaskOf(*object, {}));
    rig->FinishLayer(1);
    rig->Write();
    RunParticles(seconds);
}

int Subject::IndexOf(const std::string& clip) const {
    const auto found = std::ranges::find(clipNames, clip);
    if (found != clipNames.end()) return static_cast<int>(found - clipNames.begin());
    throw ContentError(Format("{} has no clip '{}' (it has: {})", object->Name(), clip, Join(clipNames, ", ")));
}

void Subject::RunParticles(float seconds) {
    for (const Ref<ParticleSystem>& system : object->GetAllBelow<ParticleSystem>()) {
        system->whenDone = ParticleSystem::WhenDone::Stay;
        if (!particleTime) system->Play(ParticleSystem::Reach::Self);
        system->Advance(0);
        // Advances only by what is new since the last Show, in fixed steps and a shorter last one.
        // Going from 0.5 to 0.75 seconds runs 0.25; an earlier moment runs nothing.
        for (float left = seconds - particleTime.value_or(0); left > 0; left -= Time::kFixedStep) {
            system->Advance(std::min(left, Time::kFixedStep));
        }
    }
    // Set after the loop, since each system needs the previous time, and an empty one to know that
    // it must Play.
    particleTime = seconds;
}

}  // namespace qm::sheet
