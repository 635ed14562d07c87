// What the post pass does to the picture. These go on a camera's object; since one pass serves all the cameras that
// draw to the screen, the first enabled one of each kind counts.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace qm {

/// A ".post.yaml" file, or the same fields in place. The defaults apply when no camera has one.
struct PostProfile {
    static void Describe(Fields<PostProfile>& fields);

    bool smoothEdges = true;
    /// Multiplies the picture.
    Color tint = kWhite;
    float saturation = 1.08f;
    float contrast = 1.05f;
    /// How much darker the corners are.
    float vignette = 0.2f;
};

class PostEffects : public Component {
public:
    static void Describe(Fields<PostEffects>& fields) { fields.Add("profile", &PostEffects::profile); }

    Asset<PostProfile> profile = MakeAsset<PostProfile>();
};

/// Shifts colours so that `white` comes out neutral: a violet one turns the picture green.
class WhiteBalance : public Component {
public:
    static void Describe(Fields<WhiteBalance>& fields) { fields.Add("white", &WhiteBalance::white); }

    Color white = kWhite;
};

/// The look of an old picture tube.
class AnalogTv : public Component {
public:
    static void Describe(Fields<AnalogTv>& fields);

    /// Over the picture's height; no more are shown than its pixels can resolve.
    float scanlineCount = 400;
    float scanlineIntensity = 1;
    float noiseIntensity = 0.1f;
    /// The bulge of the glass, by the square and by the cube of the distance from the middle.
    float distortion = 0;
    float cubicDistortion = 0;
    /// Above 1 it shows more than the picture holds, with the edges drawn out.
    float scale = 1;
};

}  // namespace qm
