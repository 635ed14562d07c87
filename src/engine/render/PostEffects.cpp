/*
 * Registers the post pass components and lists the fields that content can set on them and on a
 * ".post.yaml" profile; nothing here draws.
 */
#include "engine/render/PostEffects.h"

namespace qm {

QM_COMPONENT(PostEffects);
QM_COMPONENT(WhiteBalance);
QM_COMPONENT(AnalogTv);

const ResourceFormat kPostProfiles = ResourceFormat::Of<PostProfile>(".post.yaml");

// The string is the key in the file, so renaming one breaks the profiles that already use it.
void PostProfile::Describe(Fields<PostProfile>& fields) {
    fields.Add("smoothEdges", &PostProfile::smoothEdges);
    fields.Add("tint", &PostProfile::tint);
    fields.Add("saturation", &PostProfile::saturation);
    fields.Add("contrast", &PostProfile::contrast);
    fields.Add("vignette", &PostProfile::vignette);
}

void AnalogTv::Describe(Fields<AnalogTv>& fields) {
    fields.Add("scanlineCount", &AnalogTv::scanlineCount);
    fields.Add("scanlineIntensity", &AnalogTv::scanlineIntensity);
    fields.Add("noiseIntensity", &AnalogTv::noiseIntensity);
    fields.Add("distortion", &AnalogTv::distortion);
    fields.Add("cubicDistortion", &AnalogTv::cubicDistortion);
    fields.Add("scale", &AnalogTv::scale);
}

}  // namespace qm
