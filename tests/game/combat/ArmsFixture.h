// A battle's bare bones for the player's weapons: the shipped tables and a new save, a panel stack, a main camera at
// the origin looking along +z, a battle controller, and an enemy's body 5 m ahead that counts its hits.
#pragma once

#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/GunScript.h"
#include "game/combat/HealthManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "support/WorldTest.h"

namespace qm::test {

class CountedHealth : public HealthManager {
public:
    void TakeDamage(int UID, Vec3 /*location*/, Vec3 /*direction*/, float damage, Collider* /*bodyPart*/,
                    Object* /*origin*/, float /*headShotRatio*/) override {
        ++hits;
        lastUID = UID;
        total += damage;
    }
    int hits = 0;
    int lastUID = 0;
    float total = 0;
};

class Arms : public WorldTest {
protected:
    Arms() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        SaveData::Instance().ShootModeAuto = true;
        files.Write("Scenes/Battle.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        for (const char* panel : {"UIReadyPanel", "UIQuitTipsPanel"})
            files.Write(Format("Prefabs/UI/Panel/{}.yaml", panel), "ArmsPanel: {}");
        Scene::Load("Battle");
        Make("MediumManager: {}");
        Step();
        Make("{tag: MainCamera, Camera: {}}");
        battle = &Object::Create("Battle").Add<InitGameManager>();
        target = Make("{layer: Enemy, position: [0, 0, 5], BoxCollider: {size: [2, 2, 0.5]}}").Add<CountedHealth>();
        Controls::SetPlayerInControl(*battle, true);
    }
    ~Arms() override { SaveData::Reset(); }

    /// A gun of the table, named as its row, with no clips: take-up and reloads last no time.
    static GunScript& Gun(std::string_view name, std::string_view more = "") {
        Object& gun =
            Make(Format("{{GunScript: {{autoReload: false, targetMask: [Enemy]{}}}}}", more), {.active = false});
        gun.SetName(std::string(name));
        gun.SetActive(true);
        return *gun.Get<GunScript>();
    }
    void HoldFire(float seconds) {
        Input::Push(PointerEvent{PointerAction::Down});
        Pass(seconds);
        Input::Push(PointerEvent{PointerAction::Up});
        Step();
    }
    void Tap(Key key) {
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        Step();
    }

    Ref<InitGameManager> battle;
    Ref<CountedHealth> target;
};

}  // namespace qm::test
