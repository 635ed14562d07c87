/*
 * Bakes a clip's keys into evenly spaced frames. `Timeline` reads the keys in order, adds the
 * mirrored half of a gait and lays each pose over the base. For each frame `BakeClip` asks it,
 * bone by bone, which keys count and with what weight, and `Solve` turns that mixture into the
 * frame.
 */
#include "bake/model/Timeline.h"

#include <algorithm>

#include "engine/core/Ease.h"

namespace qm::bake {
namespace {

constexpr float kFramesPerSecond = 30;
// A short clip, such as a gun's kick, is sampled more finely.
constexpr int kFewestSteps = 16;

/// How the motion arrives at a key. Without an ease it follows a spline, passing through the key without stopping.
using Arrival = std::optional<Ease>;

Arrival ReadArrival(const Data& source, Arrival fallback) {
    const Data* name = source.Find("ease");
    if (!name) return fallback;
    return name->Text() == "Spline" ? Arrival() : name->As<Ease>();
}

struct Key {
    /// A share of the clip's length.
    float time;
    Pose pose;
    Arrival arrival;
};

class Timeline {
public:
    Timeline(const Data& source, const Skeleton& skeleton, const PoseBook& poses) {
        const auto cycle = source.Get<std::string>("cycle", "false");
        const bool isGait = cycle == "mirror";
        isCycle = isGait || source.Get("cycle", false);
        ReadKeys(source, poses, isGait ? 0.5f : 1);
        if (isGait) {
            // Loops over a copy, since adding to `keys` would invalidate the loop. A key at 0.2
            // gets its mirrored twin at 0.7.
            for (const Key& key : std::vector(keys))
                keys.push_back({key.time + 0.5f, Mirrored(key.pose, skeleton), key.arrival});
        }
        for (Key& key : keys) {
            // Comes after the mirroring, so the base is the same in both halves of a gait. It is
            // read anew for each key because `Overlay` writes into it.
            Pose whole = poses.Read(source.Get("base", Data()));
            Overlay(whole, key.pose);
            key.pose = std::move(whole);
        }
    }

    /// A lagging bone of a clip that does not loop catches up by the end.
    std::vector<Share> SharesAt(float time, float lag, size_t bone) const {
        // The lag fades over the last quarter: with a lag of 0.1, a time of 0.9 becomes 0.9 - 0.1
        // * 0.4 = 0.86, and 1 stays 1.
        time = isCycle ? Repeat(time - lag, 1) : Clamp01(time - lag * std::min(1.f, (1 - time) * 4));
        const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
        const auto share = [&](int key, float weight) { return Share{&KeyAt(key).pose[bone], weight}; };
        const float span = TimeAt(next) - TimeAt(next - 1);
        // Before the first key and from the last one on, both clamped indices name the same key,
        // which is then held.
        if (span <= 0) return {share(next, 1)};
        const float t = (time - TimeAt(next - 1)) / span;
        if (const Arrival ease = KeyAt(next).arrival) {
            const float progress = Evaluate(*ease, t);
            return {share(next - 1, 1 - progress), share(next, progress)};
        }
        // A cubic Hermite curve, written as weights on four keys that add up to 1. Halfway between
        // evenly spaced keys, `leaving` is 0.0625 and `arriving` -0.0625, so the near keys get
        // 0.5625 each and the outer ones -0.0625 each.
        const float progress = t * t * (3 - 2 * t);
        const float leaving = t * (1 - t) * (1 - t) * span * Slope(next - 1);
        const float arriving = t * t * (t - 1) * span * Slope(next);
        return {share(next - 1, 1 - progress - arriving), share(next, progress + leaving), share(next - 2, -leaving),
                share(next + 1, arriving)};
    }

private:
    void ReadKeys(const Data& source, const PoseBook& poses, float end) {
        const Arrival usual = ReadArrival(source, isCycle ? Arrival() : Ease::InOutSine);
        for (const auto& [text, key] : source.At("keys").Entries()) {
            const auto time = Data(Data::Kind::Text, text, key.location).As<float>();
            // A cycle refuses a key at `end`, where the next lap or the mirrored half begins. The
            // negated test also refuses a time that is not a number.
            if (!(time >= 0 && (isCycle ? time < end : time <= end))) key.Fail("a key's time runs from 0 to {}", end);
            if (!keys.empty() && time <= keys.back().time) key.Fail("keys must be in order of time");
            keys.push_back({time, poses.Read(key), ReadArrival(key, usual)});
        }
        if (keys.empty()) source.Fail("a clip needs a key");
    }

    int Count() const { return static_cast<int>(keys.size()); }
    const Key& KeyAt(int index) const {
        // The spline asks for indices down to -2, and twice the count lifts even that to 0 when
        // there is a single key.
        return keys[isCycle ? (index + 2 * Count()) % Count() : Clamp(index, 0, Count() - 1)];
    }
    float TimeAt(int index) const {
        // Neighbours from other laps get times outside the clip: with four keys, index -1 is the
        // last key one lap earlier, so 0.75 becomes -0.25.
        const float laps = std::floor(static_cast<float>(index) / static_cast<float>(Count()));
        return KeyAt(index).time + (isCycle ? laps : 0);
    }
    /// Turns the difference between a key's neighbours into its speed. A clip that does not loop starts and ends at
    /// rest.
    float Slope(int index) const {
        return isCycle || (index > 0 && index < Count() - 1) ? 1 / (TimeAt(index + 1) - TimeAt(index - 1)) : 0;
    }

    std::vector<Key> keys;
    bool isCycle = false;
};

}  // namespace

Clip BakeClip(const std::string& name, const Data& source, const Skeleton& skeleton, const PoseBook& poses) {
    source.AllowOnly({"seconds", "keys", "base", "cycle", "ease", "lag"});
    Clip clip{name, source.At("seconds").As<float>()};
    if (!(clip.seconds > 0 && clip.seconds <= 600)) source.Fail("a clip lasts more than 0 and at most 600 seconds");
    if (skeleton.bones.empty()) source.Fail("a clip needs bones");
    const Timeline timeline(source, skeleton, poses);

    // Like key times, lags are shares of the clip's length; a bone that is not listed has none.
    std::vector<float> lags(skeleton.bones.size());
    const Data lagging = source.Get("lag", Data());
    for (const auto& [bone, lag] : lagging.Entries()) lags[skeleton.Find(bone, lag)] = lag.As<float>();

    // Two seconds give 60 steps and 61 frames, as both ends are baked. A clip of 0.2 seconds would
    // get 6 steps and is raised to 16.
    const int steps = std::max(CeilToInt(clip.seconds * kFramesPerSecond), kFewestSteps);
    for (int step = 0; step <= steps; ++step) {
        const float time = static_cast<float>(step) / static_cast<float>(steps);
        Mixture mixture;
        for (size_t bone = 0; bone < lags.size(); ++bone) mixture.push_back(timeline.SharesAt(time, lags[bone], bone));
        clip.frames.push_back(Solve(skeleton, mixture));
    }
    return clip;
}

}  // namespace qm::bake
