/*
 * Gives a clip's length, or 0 when the animator, its controller or the name is missing.
 */
#include "game/framework/AnimatorUtil.h"

#include "engine/animation/Animator.h"

namespace qm {

float AnimatorUtil::GetClipLength(const Animator* animator, std::string_view clipName) {
    if (!animator || clipName.empty() || !animator->Controller()) return 0;
    return animator->ClipLength(clipName);
}

}  // namespace qm
