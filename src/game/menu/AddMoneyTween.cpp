/*
 * Each time the object is enabled, CreateItem takes icons from the pool and scatters them, and
 * then waitToFly sends them to the menu, hides them and switches the object off, which readies it
 * for the next showing. Both routines share list_Item, so the flight starts only after the last
 * icon has been added.
 */
#include "game/menu/AddMoneyTween.h"

#include "engine/core/Random.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/GameObjectPool.h"
#include "game/menu/UIMainPanel.h"

namespace qm {

QM_COMPONENT(AddMoneyTween);

namespace {

constexpr float kSpreadSeconds = 0.2f;
constexpr float kSpreadSpacing = 0.04f;
constexpr int kSpread = 100;  // canvas units either way
constexpr float kBeforeFly = 0.1f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlySpacing = 0.06f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kLinger = 1;

}  // namespace

void AddMoneyTween::Describe(Fields<AddMoneyTween>& fields) {
    fields.Add("item_Money", &AddMoneyTween::item_Money);
    fields.Add("itemCount", &AddMoneyTween::itemCount);
    fields.Add("isMoney", &AddMoneyTween::isMoney);
}

Routine AddMoneyTween::CreateItem() {
    // The pool shows a burst before its creator sets the count, within the same frame.
    co_await EndOfFrame();
    list_Item.clear();
    for (int i = 0; i < itemCount && item_Money; ++i) {
        Object& item = GameObjectPool::Instance().CreateObject(item_Money, Owner());
        // An icon that comes back from the pool may still have the place, turn and size of its
        // last use.
        item.SetLocalPosition(kZero);
        item.SetLocalRotation(Quat(1, 0, 0, 0));
        item.SetLocalScale(1);
        item.SetActive(true);
        list_Item.emplace_back(&item);
        const Vec3 spread(static_cast<float>(Random.Range(-kSpread, kSpread)),
                          static_cast<float>(Random.Range(-kSpread, kSpread)), 0);
        TweenLocalPosition(&item, spread, kSpreadSeconds);
        co_await Seconds(kSpreadSpacing);
    }
    StartRoutine(waitToFly());
}

Routine AddMoneyTween::waitToFly() {
    co_await Seconds(kBeforeFly);
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    const Ref<Object> target = menu ? (isMoney ? menu->image_Money : menu->image_Gold) : nullptr;
    for (const Ref<Object>& item : list_Item) {
        // Without a main menu there is no target: the icons stay put, but the waits still run and
        // the burst is cleared away as usual.
        if (item && target) {
            TweenPosition(item, target->Position(), kFlySeconds).SetEase(Ease::InQuart).OnComplete(this, [this] {
                TextTween();
            });
        }
        co_await Seconds(kFlySpacing);
    }
    // The last icon set off 0.06 seconds ago and needs 0.5 to arrive plus 0.2 for the pulse, so
    // one more second lets it finish before the icons are hidden.
    co_await Seconds(kLinger);
    for (const Ref<Object>& item : list_Item) {
        if (item) item->SetActive(false);
    }
    list_Item.clear();
    Owner().SetActive(false);
}

void AddMoneyTween::TextTween() const {
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    if (!menu) return;
    const Ref<Object> counter = isMoney ? menu->MoneyCounter() : menu->GoldCounter();
    if (!counter) return;
    TweenScale(counter, kPulseScale, kPulseSeconds).OnComplete(this, [counter] {
        if (counter) TweenScale(counter, 1, kPulseSeconds);
    });
}

}  // namespace qm
