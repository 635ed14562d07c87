// Flies stars into the main menu's experience pips: the stars of the last battle one after another, or the rank-match
// lobby's row of ten in a quicker run. Each landing calls back once; stars still in flight when the mover goes with
// its scene call back too, so that every star that was earned counts.
#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace qm {

class StarCollectionMove : public Component {
public:
    /// True for a star cut short by the end of the scene.
    using FinishedCallBack = std::function<void(bool isOnDestroy)>;

    static void Describe(Fields<StarCollectionMove>& fields);

    /// The stars of a battle, from the mover's own children.
    void PlayStarTween(int starCount, Object& expImgParent, FinishedCallBack callBack);
    /// The rank-match lobby's ten stars, from where they stand in its row.
    void PlayStarTween(Object& initStarParent, Object& expImgParent, FinishedCallBack callBack);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine StarTweenToPos(int index, Vec3 position, float duration, float delay);
    void Landed(Object& star);
    void Begin(int count, FinishedCallBack callBack);

    Asset<Template> _starLightEffect;
    Ref<Object> _mask;
    Ref<Object> _starParent;
    std::vector<Vec3> _starInitPos;
    int _starCount = 0;
    FinishedCallBack _callBack;
};

}  // namespace qm
