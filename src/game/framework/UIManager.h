// The panel stack: it makes each panel from its template on first use, keeps one instance of each type for the life
// of the scene, shows the top one in front, and shows tips outside the stack. Pushing pauses the panel below;
// popping resumes it.
#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "game/framework/UIBase.h"

namespace qm {

class UIManager : public Component {
public:
    /// Made on an object of its own when there is none.
    static UIManager& Instance();

    void PushPanel(UIPanelType type);
    /// After so many seconds of scaled time.
    void PushPanel(UIPanelType type, float seconds);
    /// The delayed pushes that are still waiting never happen.
    void CancelDelayedPushes();
    /// Only if the top panel bears this name.
    void PopPanel(std::string_view name);
    /// Outside the stack, in front of what is there, and below `parent` if one is given.
    /// Whether the panel is open or can be made.
    bool HasPanel(UIPanelType type);
    void PushTips(UIPanelType type, Ref<Object> parent, bool once);
    void PopTips();
    void ClearStack() { panelStack.clear(); }

    /// Empty when the stack is.
    std::string GetTopPanel() const;
    /// The names on the stack, from the bottom up.
    std::vector<std::string> StackNames() const;
    Ref<UIBase> GetPeek() const;
    Ref<UIBase> GetTopObj() const { return GetPeek(); }
    /// This scene's instance, if it has been shown; never makes one.
    Ref<UIBase> GetUI(UIPanelType type) const;
    /// This scene's instance, made if need be.
    UIBase& GetPanel(UIPanelType type);
    /// Loads the type's template once for the whole run.
    void SetDic(UIPanelType type);
    /// Takes `panel` as the type's instance and pushes it without calling any of its steps.
    void SetDefaultPopPanel(UIPanelType type, UIBase& panel);
    /// Puts an object in front of the panels.
    void ShowTimesTip(Object& object);

    /// Changes scene through "LoadingScene", which then loads the target. The panels of this scene are dropped
    /// without their exit steps, and a delayed push that is still waiting is cancelled.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// After so many seconds of scaled time.
    void LoadScene(const std::string& name, float seconds);

    /// "UICanvas/StackPanel" of the current scene.
    Object& CanvasTransform();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override { Owner().KeepAcrossScenes(); }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    /// What both forms of `LoadScene` do once the game-state manager knows the target.
    void LeaveScene();

    static inline Ref<UIManager> instance;

    std::map<UIPanelType, Asset<Template>> panelObjDict;
    std::map<UIPanelType, Ref<UIBase>> panelDict;
    std::vector<Ref<UIBase>> panelStack;
    std::vector<Ref<UIBase>> tipsList;
    Ref<Object> canvasTransform;
    /// The delayed pushes that are yet to happen.
    std::vector<RoutineHandle> pendingPushes;
};

}  // namespace qm
