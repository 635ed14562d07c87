// The 3D preview of one gun: its camera draws the model into a picture that panels show, its material carries the
// tattoo layer, it can turn the model, and a snapshot of the picture becomes the gun's icon, for this run and, as a
// PNG file in the data folder, for the next.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace qm {

class WeaponItem;

class Weapon3DItem : public Component {
public:
    static void Describe(Fields<Weapon3DItem>& fields);

    /// The folder of the cached icons, and the file of one gun's.
    static std::string IconFolder();
    static std::string IconPath(const std::string& gunName);

    /// No texture clears the layer.
    void SetMat(Asset<Texture> texture);
    void SetXYOffset(bool isX, float value);
    /// Turns the camera on and snapshots the gun `name`; the icon goes to `card` too if it still shows that gun.
    /// `closeCamera` false leaves the camera on and the model swaying.
    void SaveCamereRenderTexture(std::string name, bool closeCamera, Ref<WeaponItem> card = nullptr,
                                 bool clearing = false);
    /// A copy of the camera's picture for this preview alone.
    Asset<RenderTexture> SetNewRenderTexture();
    void CloseLight();
    void OpenCamera();
    void CloseCamera();
    void RotateAround();

    /// What the camera draws into.
    Asset<RenderTexture> Picture() const;
    /// The turning part: the model.
    Ref<Object> Model() const;
    /// Snapshots that have finished, for waiting on.
    int snapshotsTaken = 0;

private:
    void Start() override;
    void Update() override;
    Routine SaveTexture(Asset<RenderTexture> target, std::string name, bool closeCamera, Ref<WeaponItem> card,
                        bool clearing);
    /// Puts the camera in front of the gun's side, the muzzle to the right, so that the gun fills the picture.
    void FrameModel();

    static constexpr float kTurnSpeed = 10;  // degrees a second
    Ref<MeshRenderer> MyMat;
    Ref<Camera> _itemCamera;
    Asset<Material> originalMat;
    bool _isRotate = false;
    /// Share of the picture that the gun spans.
    float fill = 0.86f;
};

}  // namespace qm
