// Helpers for animators, angles and distinct random picks.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace qm {

class Animator;

class AnimatorUtil {
public:
    AnimatorUtil() = delete;

    /// `count` distinct elements in random order; none, and an error in the log, when there are fewer.
    template <class T>
    static std::optional<std::vector<T>> GetRandom(const std::vector<T>& nums, int count) {
        if (count > static_cast<int>(nums.size())) {
            Log::Error("要取的个数大于数组长度！");
            return std::nullopt;
        }
        std::vector<int> indices(nums.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        std::vector<T> picked;
        while (static_cast<int>(indices.size()) > static_cast<int>(nums.size()) - count) {
            const int place = Random.Range(0, static_cast<int>(indices.size()));
            picked.push_back(nums[indices[place]]);
            indices.erase(indices.begin() + place);
        }
        return picked;
    }

    /// 0 without an animator, a name or such a clip.
    static float GetClipLength(const Animator* animator, std::string_view clipName);
    /// Maps 0 to 360 onto -180 to 180.
    static float ClampAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
};

}  // namespace qm
