// The connectivity watchdog. In the menu and in battle the game needs the network: when it goes, a running battle
// stops and the "no network" panel covers the screen; when it comes back the main menu is loaded again, which ends
// the battle without settling it.
#pragma once

#include "engine/ui/Image.h"
#include "game/framework/UIBase.h"

namespace qm {

class Ping : public Component {
public:
    static void Describe(Fields<Ping>& fields) { fields.Add("S", &Ping::S); }

    /// A note for whoever debugs the watchdog; shown nowhere else.
    std::string S;
    /// 1 while the network is taken to be there, 0 from a loss until its end.
    int tet = 1;

protected:
    void Start() override { tet = 1; }
    void Update() override;

private:
    /// The start and loading scenes pass without a watch.
    static bool IsWatchedScene();
    void HandleLoss();
    void HandleReturn();

    /// The panel shown for the loss. It dies with its scene, and a loss that outlives a scene change is shown again.
    Ref<UIBase> lossPanel;
};

/// "No network", with no button: it stays until the network is back.
class UIPINGPanle : public UIBase {
public:
    static void Describe(Fields<UIPINGPanle>& fields) {
        fields.Add("_Internet", &UIPINGPanle::_Internet);
        fields.Add("_spinner", &UIPINGPanle::_spinner);
    }

protected:
    void Start() override;

private:
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr float kTurnSeconds = 1.2f;
    Ref<Image> _Internet;
    /// Turns while the panel waits.
    Ref<Object> _spinner;
};

}  // namespace qm
