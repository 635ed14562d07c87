// The fixture of the menu's panel tests: the menu's canvas and panel stack over the shipped panels, an empty loading
// scene (so that a launch stops there), a new save and the data hub. A test writes its own files in its constructor
// and then enters the menu.
#pragma once

#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {

class MenuTest : public WorldTest {
protected:
    MenuTest() {
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        files.Write("Scenes/LoadingScene.yaml", "children: {}");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
    }
    ~MenuTest() override {
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }

    /// The hub reads its tables here, so files that stand in for shipped ones are written before.
    void EnterMenu(int frames = 2) {
        Scene::Load("Menu");
        MediumManager::Instance();
        Step(frames);
    }

    static SaveData& Save() { return SaveData::Instance(); }
    static GameManager& State() { return GameManager::Instance(); }
    static MediumManager& Hub() { return MediumManager::Instance(); }
    static UIManager& Stack() { return UIManager::Instance(); }
    /// Pushes the panel as its button would.
    template <class Panel>
    static Panel& Open(UIPanelType type) {
        Stack().PushPanel(type);
        return *Stack().GetUI(type)->Owner().template Get<Panel>();
    }
};

}  // namespace qm::test
