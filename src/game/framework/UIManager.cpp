/*
 * Pushes and tips both get their panel from GetPanel, which answers from panelDict or has SetDic
 * load the template and then builds an instance under the canvas. The stack and the tip list hold
 * references that turn empty when a panel is destroyed, so readers sweep or skip such entries. The
 * manager outlives scenes, so LeaveScene has to forget the old scene's panels, while the templates
 * in panelObjDict stay for the next one.
 */
#include "game/framework/UIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/data/GameManager.h"
#include "game/framework/AssetManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(UIManager);
namespace {

/// Panels destroyed with their objects leave empty entries, which count as missing.
void DropDead(std::vector<Ref<UIBase>>& panels) {
    std::erase_if(panels, [](const Ref<UIBase>& panel) { return !panel; });
}

}  // namespace

UIManager& UIManager::Instance() {
    // The reference turns empty when the manager is destroyed, so the next call makes a new one.
    if (!instance) instance = Object::Create("UIManager").Add<UIManager>();
    return *instance;
}

void UIManager::PushPanel(UIPanelType type) {
    // Made first, so that a panel without a template pauses nothing.
    UIBase& panel = GetPanel(type);
    DropDead(panelStack);
    if (!panelStack.empty()) panelStack.back()->OnPause();
    panel.Owner().SetActive(true);
    panel.Owner().BringToFront();
    // The panel joins the stack only after this call, so GetPeek called from OnEnter still gives
    // the earlier top.
    panel.OnEnter();
    panelStack.emplace_back(panel);
}

void UIManager::PushPanel(UIPanelType type, float seconds) {
    // Finished pushes are swept here, so the list does not grow with every delayed push.
    std::erase_if(pendingPushes, [](const RoutineHandle& push) { return !push.IsRunning(); });
    pendingPushes.push_back(After(seconds, [this, type] {
        Log::Info("延迟打开面板{}", EnumName(type));
        PushPanel(type);
    }));
}

void UIManager::PopPanel(std::string_view name) {
    DropDead(panelStack);
    if (panelStack.empty() || panelStack.back()->Owner().Name() != name) return;
    // A copy, because pop_back destroys the entry that back() refers to. The panel is off the
    // stack before OnExit, so code called from there sees the one below as the top.
    const Ref<UIBase> top = panelStack.back();
    panelStack.pop_back();
    top->OnExit();
    top->Owner().SetActive(false);
    DropDead(panelStack);
    if (!panelStack.empty()) panelStack.back()->OnResume();
}

void UIManager::PushTips(UIPanelType type, Ref<Object> parent, bool once) {
    UIBase& tip = GetPanel(type);
    tip.Owner().SetActive(true);
    if (parent) tip.Owner().SetParent(parent, Keep::World);
    // A tip that was shown before would otherwise stay behind the panels pushed since.
    tip.Owner().BringToFront();
    DropDead(tipsList);
    // A tip shown again keeps its single entry, so PopTips calls its OnExit once however often it
    // was pushed.
    if (std::ranges::find(tipsList, Ref<UIBase>(tip)) == tipsList.end()) tipsList.emplace_back(tip);
    if (!once) tip.OnEnter();
}

void UIManager::PopTips() {
    // The list is emptied first, so a tip pushed from an OnExit lands in the new list and does not
    // disturb this loop.
    for (const Ref<UIBase>& tip : std::exchange(tipsList, {})) {
        if (!tip) continue;
        tip->OnExit();
        tip->Owner().SetActive(false);
    }
}

std::string UIManager::GetTopPanel() const {
    const Ref<UIBase> top = GetPeek();
    return top ? top->Owner().Name() : std::string();
}

std::vector<std::string> UIManager::StackNames() const {
    std::vector<std::string> names;
    for (const Ref<UIBase>& panel : panelStack) {
        if (panel) names.push_back(panel->Owner().Name());
    }
    return names;
}

Ref<UIBase> UIManager::GetPeek() const {
    // Dead entries are skipped, not removed, as this method is const: with A, B and a dead entry
    // on top, B is the answer.
    for (auto it = panelStack.rbegin(); it != panelStack.rend(); ++it) {
        if (*it) return *it;
    }
    return nullptr;
}

Ref<UIBase> UIManager::GetUI(UIPanelType type) const {
    const auto found = panelDict.find(type);
    return found == panelDict.end() ? nullptr : found->second;
}

UIBase& UIManager::GetPanel(UIPanelType type) {
    // An instance destroyed since it was made gives an empty reference here and is built anew.
    if (const Ref<UIBase> existing = GetUI(type)) return *existing;
    SetDic(type);
    const std::string name = EnumName(type);
    if (!panelObjDict[type]) throw std::runtime_error(Format("there is no template for the panel {}", name));
    Object& object = Instantiate(panelObjDict[type], {.parent = CanvasTransform()});
    // PopPanel compares against this name, so it has to be the plain enum name.
    object.SetName(name);
    const Ref<UIBase> panel = object.Get<UIBase>();
    if (!panel) throw std::runtime_error(Format("the template of {} has no panel on it", name));
    panelDict[type] = panel;
    return *panel;
}

bool UIManager::HasPanel(UIPanelType type) {
    SetDic(type);
    return GetUI(type) || panelObjDict[type];
}

void UIManager::SetDic(UIPanelType type) {
    // Looking up with [] leaves an empty entry when nothing was loaded, so the next call tries the
    // load again.
    if (panelObjDict[type]) return;
    panelObjDict[type] = AssetManager::LoadAssetsFormResource<Template>("Prefabs/UI/Panel/" + EnumName(type));
}

void UIManager::SetDefaultPopPanel(UIPanelType type, UIBase& panel) {
    panelDict[type] = panel;
    panelStack.emplace_back(panel);
}

void UIManager::ShowTimesTip(Object& object) {
    object.SetParent(CanvasTransform(), Keep::Local);
    object.SetLocalPosition(kZero);
    object.BringToFront();
    object.SetActive(true);
}

void UIManager::LoadScene(const std::string& name) {
    GameManager& state = GameManager::Instance();
    state.LoadingSceneName = name;
    LeaveScene();
}

void UIManager::LoadScene(int buildIndex) {
    GameManager& state = GameManager::Instance();
    // Cleared so that the name from an earlier load does not remain beside the index.
    state.LoadingSceneName.clear();
    state.LoadingSceneIndex = buildIndex;
    LeaveScene();
}

void UIManager::LoadScene(const std::string& name, float seconds) {
    After(seconds, [this, name] { LoadScene(name); });
}

void UIManager::CancelDelayedPushes() {
    for (const RoutineHandle& push : std::exchange(pendingPushes, {})) push.Stop();
}

void UIManager::LeaveScene() {
    panelStack.clear();
    panelDict.clear();
    tipsList.clear();
    CancelDelayedPushes();
    AudioManager::Instance().StopBgm();
    GameManager::Instance().IsStart = false;
    Scene::Load("LoadingScene");
    Resources::ReleaseUnused();
    GameObjectPool::Instance().DropDelayStopCoroutine();
}

Object& UIManager::CanvasTransform() {
    // The cached reference turns empty with its scene, so the next scene's canvas is looked up on
    // first use.
    if (!canvasTransform) canvasTransform = Scene::Find("UICanvas/StackPanel");
    if (!canvasTransform) throw std::runtime_error("this scene has no UICanvas/StackPanel to show panels on");
    return *canvasTransform;
}

}  // namespace qm
