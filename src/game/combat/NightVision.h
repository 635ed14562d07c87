// The night-vision skill: a toggle on the player's body. On, the player's cameras get an old picture tube's look with a
// violet white and every enemy is drawn through walls; off, both go back.
#pragma once

#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "game/data/DataModel.h"

namespace qm {

class NightVision : public Component {
public:
    static void Describe(Fields<NightVision>& fields);

    void UseSkill(SkillTypeEnum skillType);
    /// Off when it is on; nothing otherwise.
    void CancelNightVision();

    bool isOn = false;
    std::vector<Ref<Object>> CameraList;
    /// Sent to the enemies when it goes on; its name holds "XRay".
    Asset<Shader> GreenColor;
    /// The enemies' usual shader, sent when it goes off.
    Asset<Shader> temp;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TurnOn();
    void TurnOff();
};

}  // namespace qm
