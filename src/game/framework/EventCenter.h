// The bus through which parts of the game that do not know each other talk. Every event has a fixed id, and all
// listeners of one id take the same arguments; a mismatch is a programming error, raised as an `EventError`.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Strings.h"

namespace qm {

/// The events, numbered from 0. The comment gives what a listener takes.
enum class EventTypeEnum {
    FreshPlayerMoney,              // int: 1 money, 2 gold
    SetPlayerAvatar,               // int: avatar id
    SetPlayerFlag,                 // int: flag id
    FreshPlayerName,               //
    SetSelectObjTexture,           // string tattoo name, int tattoo id; "" and -1 clear it
    FreshAllShowPaint,             //
    SetEquipmentActive,            // bool, equipment record, equipment cell
    SelectMyWeapon,                //
    MainCloseSelectWeapon,         // bool shown, int slot: 0 main, 1 secondary
    OpenWeaponLight,               //
    FreshMainWeaponIcon,           //
    FreshMainContentWeapon,        //
    PlayerModelChangeMainWeapon,   // gun record
    PlayerModelChangeSubWeapon,    // nobody sends or hears it
    PlayerRotate,                  // Vec3: rotation step
    MainSceneLightOpenOrClose,     // bool on
    ChangeMainSceneMode,           // game mode
    ShowEquipLightTips,            // equipment slot, bool show
    UseSkill,                      // skill kind
    CancelSkill,                   // bool
    AddKillSettlement,             // string killer, string victim, bool head shot, bool own side
    AddPhizSettlement,             // string: taunt key
    RefreshKillSettleList,         //
    FreshSignInReward,             //
    HideFirstChargeBtn,            //
    HideSignInBtn,                 //
    HideMatchLockObj,              //
    ClearOtherWeaponTatto,         // int gun id
    ShowTips,                      // string: text id
    ShowPowerTips,                 // int: change of power
    ShowNotEnoughTips,             // Vec3 position, Vec2 size, parent
    FreshPlayerPower,              //
    OpenOtherPanel,                // panel type
    ShowRatePanel,                 //
    ShowFreeWeaponPanel,           //
    FreshSelectStageList,          //
    FreshCurrentMissionInfo,       //
    CancelMatch,                   //
    StartToMatch,                  //
    StartToRankMatch,              //
    StartToChickenModeMatch,       //
    FreshMutilInfo,                //
    StopAllFighting,               //
    ShowOrHideFreezeEffect,        // bool show
    ReflashZombieUnlessLevelInfo,  // int: endless level
    SetEnemyNightVision,           // shader
    FreshPlayerEquipPropInfo,      //
    FreshShopItem,                 //
    FreshWeqSellMoney,             //
    FreshAllRedDot,                //
    KillPlayerEnemyPhiz,           // int: participant id of the player's killer
    FreshDeathModeMoneyShow,       //
    ShowChickenEquipCardTip,       // equipment pickup
    HideChickenEquipCardTip,       // equipment pickup
    FreshChickenEquipBag,          //
    BagSpacingNotEnough,           //
    FreshChickenPropShow,          //
    ShowTeachTipsUI,               // string: tutorial step
    HideTeachTipsUI,               //
    MatchFreshMemberBtns,          //
    ShowStartBtnMask,              //
    FreshMainWeapon,               //
    RewardADRotatePanelFree,       //
    CollectChickenEquip,           //
    GetDoubleCompletedReward,      //
    PurchaserBuySuccessCallBack,   //
    PermitBuySuccessCallBack,      //
};

class EventError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A listener: one operation of one object, or a free function. Two are equal when they name the same operation of
/// the same object.
template <class... Args>
class CallBack {
public:
    template <auto Operation, class T>
    static CallBack Of(T& object) {
        return CallBack(&object, [](void* target, Args... args) { (static_cast<T*>(target)->*Operation)(args...); });
    }
    template <void (*Function)(Args...)>
    static CallBack Of() {
        return CallBack(nullptr, [](void*, Args... args) { Function(args...); });
    }

    void operator()(Args... args) const { call(target, args...); }
    bool operator==(const CallBack&) const = default;

private:
    using Call = void (*)(void*, Args...);
    CallBack(void* target, Call call) : target(target), call(call) {}

    void* target;
    Call call;
};

namespace detail {

template <class T>
std::string ArgumentName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else {
        return TypeName(typeid(T));
    }
}

template <class... Args>
std::string SignatureName() {
    std::vector<std::string> names{ArgumentName<Args>()...};
    return names.empty() ? "CallBack" : Format("CallBack<{}>", Join(names, ","));
}

/// What a broadcast's argument is heard as: a text as a `std::string`, anything else as its plain type.
template <class T>
using Carried = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::decay_t<T>>;

}  // namespace detail

class EventCenter {
public:
    EventCenter() = delete;

    template <class... Args>
    static void AddListener(EventTypeEnum eventType, CallBack<Args...> callBack) {
        Chain& chain = Table()[eventType];
        if (chain.IsEmpty()) chain = Chain::For<Args...>();
        if (chain.signature != typeid(Signature<Args...>)) {
            throw EventError(Format("尝试为事件{}添加不同类型的委托，当前事件所对应的委托是{}，要添加的委托类型为{}",
                                    EnumName(eventType), chain.signatureName, detail::SignatureName<Args...>()));
        }
        chain.Listeners<Args...>().push_back(callBack);
    }

    template <class... Args>
    static void RemoveListener(EventTypeEnum eventType, CallBack<Args...> callBack) {
        const auto entry = Table().find(eventType);
        if (entry == Table().end()) throw EventError(Format("移除监听错误：没有事件码{}", EnumName(eventType)));
        Chain& chain = entry->second;
        if (chain.IsEmpty()) throw EventError(Format("移除监听错误：事件{}没有对应的委托", EnumName(eventType)));
        if (chain.signature != typeid(Signature<Args...>)) {
            throw EventError(
                Format("移除监听错误：尝试为事件{}移除不同类型的委托，当前委托类型为{}，要移除的委托类型为{}",
                       EnumName(eventType), chain.signatureName, detail::SignatureName<Args...>()));
        }
        auto& listeners = chain.Listeners<Args...>();
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            if (*it == callBack) {
                listeners.erase(std::next(it).base());
                break;
            }
        }
        if (listeners.empty()) Table().erase(entry);
    }

    /// Calls the listeners that there are when it begins, in the order in which they came. What a listener throws
    /// ends the broadcast and reaches the caller.
    template <class... Given>
    static void Broadcast(EventTypeEnum eventType, Given&&... arguments) {
        BroadcastAs<detail::Carried<Given>...>(eventType, std::forward<Given>(arguments)...);
    }

    /// Whether the event has listeners.
    static bool IsHeard(EventTypeEnum eventType) { return Table().contains(eventType); }

private:
    template <class... Args>
    struct Signature {};

    /// The listeners of one event, of the one signature that they share.
    struct Chain {
        template <class... Args>
        static Chain For() {
            using List = std::vector<CallBack<Args...>>;
            return {typeid(Signature<Args...>), detail::SignatureName<Args...>(), std::make_shared<List>(),
                    [](const void* list) { return static_cast<const List*>(list)->empty(); }};
        }
        template <class... Args>
        std::vector<CallBack<Args...>>& Listeners() const {
            return *static_cast<std::vector<CallBack<Args...>>*>(listeners.get());
        }
        bool IsEmpty() const { return !listeners || isEmpty(listeners.get()); }

        std::type_index signature = typeid(void);
        std::string signatureName;
        std::shared_ptr<void> listeners;
        bool (*isEmpty)(const void*) = nullptr;
    };

    template <class... Args, class... Given>
    static void BroadcastAs(EventTypeEnum eventType, Given&&... arguments) {
        const auto entry = Table().find(eventType);
        if (entry == Table().end()) return;
        if (entry->second.IsEmpty() || entry->second.signature != typeid(Signature<Args...>)) {
            throw EventError(Format("广播事件错误：事件{}对应委托具有不同的类型", EnumName(eventType)));
        }
        const std::vector<CallBack<Args...>> listeners = entry->second.template Listeners<Args...>();
        for (const CallBack<Args...>& listener : listeners) listener(arguments...);
    }

    static std::map<EventTypeEnum, Chain>& Table();
};

}  // namespace qm
