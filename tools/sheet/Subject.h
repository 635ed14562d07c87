// A model or template in the studio, which can be shown at any moment of one of its clips or of its particles.
#pragma once

#include "engine/animation/Rig.h"

namespace qm::sheet {

class Subject {
public:
    /// It starts hidden. Its clips come from `clipModel`, or else from its own path if that is a model.
    Subject(const std::string& path, const std::string& clipModel);

    Object& Root() const { return *object; }
    const std::vector<std::string>& ClipNames() const { return clipNames; }
    /// Throws when there is no such clip.
    float ClipLength(const std::string& clip) const { return clips[IndexOf(clip)]->length; }
    bool HasParticles() const;
    int Triangles() const;
    /// Around what it shows now.
    Bounds Measure() const;

    /// At rest for an empty `clip`. Particles only go forward, until it is hidden.
    void Show(const std::string& clip, float seconds);
    void Hide() const { object->SetActive(false); }

private:
    int IndexOf(const std::string& clip) const;
    void RunParticles(float seconds);

    Ref<Object> object;
    std::vector<std::string> clipNames;
    std::vector<Asset<AnimationClip>> clips;
    std::optional<Rig> rig;
    std::optional<float> particleTime;
};

}  // namespace qm::sheet
