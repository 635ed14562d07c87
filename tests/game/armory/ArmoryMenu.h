// The fixture of the armory's panel tests: the shipped tables and panels in a menu of their own, over a new save.
#pragma once

#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {

class ArmoryMenu : public WorldTest {
protected:
    ArmoryMenu() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        files.Write("Scenes/Menu.yaml", R"(
children:
  Managers: {MediumManager: {}, GameManager: {}}
  UICanvas: {extends: Prefabs/UI/Kit/Canvas, children: {StackPanel: {}}})");
        Scene::Load("Menu");
        Step(2);
        GameManager::Instance().save = &SaveData::Instance();
    }
    ~ArmoryMenu() override {
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }

    static PlayerData& Player() { return SaveData::Instance().PlayerData.value(); }
    static void Close(UIPanelType type) { UIManager::Instance().PopPanel(EnumName(type)); }
};

}  // namespace qm::test
