// The tattoo card: a small 3D preview of one owned tattoo on a spinning mesh, with a button that puts it on the main
// weapon and one that takes it off the gun that wears it. Reward views show the same card for display only.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

class PaintItem : public Component {
public:
    static void Describe(Fields<PaintItem>& fields);

    /// Makes the card's own picture; once per card object.
    void Init();
    /// Shows the tattoo texture `name`, entry `nowID` of the owned tattoos; `isFirstGet` makes a display-only card.
    void Fresh(std::string name, int nowID, bool isFirstGet);
    void UseTatto();
    void ClearUse();

    /// Shows tattoo number `tattooId` on a display-only card, making the card's picture first when it has none.
    void ShowTattoo(int tattooId, int nowID);

    /// The tattoo texture of that name, or none when the store has none.
    static Asset<Texture> LoadTexture(const std::string& name);

    bool IsInitialised() const { return initialised; }
    int TattoID() const { return tattoID; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The camera's and the plate's parent leaves the canvas for a place of its own in the world.
    void MoveStageOut();

    Ref<RawImage> Icon_Paint;
    Ref<Camera> Camera3D;
    Ref<Object> Item3D;
    Ref<MeshRenderer> mesh;
    Asset<Shader> shader;
    Ref<Object> btn_Use;
    Ref<Object> btn_Clear;
    Ref<Object> Select;
    Ref<Object> mainGunUsed;
    Ref<Text> text_GunName;
    std::optional<int> usedgunID;
    std::string tattoName;
    int tattoID = -1;
    bool initialised = false;
    Ref<Object> stage;
    static inline int stagesMade = 0;
};

/// Shows or hides the light that lights the tattoo cards' plates; `light` keeps the one made at the first show.
void ShowTattooLight(Ref<Object>& light, bool shown, LayerMask layers = kAllLayers);

}  // namespace qm
