// Three small parts of the battle screen: the radar with one tracker per enemy or team-mate, the arrows that point
// at whoever hurts the player, and the bar above each enemy.
#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace qm {

/// The radar; it turns with the player.
class MiniMapManager : public Component {
public:
    static void Describe(Fields<MiniMapManager>& fields);
    static MiniMapManager* Instance() { return instance.Get(); }

    void AddCell(Ref<Object> target, bool teamMate);

    Asset<Template> cellObj;
    Asset<Template> teamObj;
    Ref<Object> player;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static inline Ref<MiniMapManager> instance;
};

/// One dot on the radar; it goes when its target dies.
class MiniMapTracker : public Component {
public:
    static void Describe(Fields<MiniMapTracker>& fields);

    Ref<Object> target;
    Ref<Object> player;
    Ref<Image> image;
    Vec3 miniMapPos{};

private:
    void Update() override;
};

/// One fading arrow per attacker, round the crosshair.
class HurtHUD : public Component {
public:
    struct HurtData {
        Ref<Object> shotOrigin;
        Ref<Image> hurtImg;
    };

    void Setup(Ref<Object> canvas, Asset<Template> arrow, float decayFactor, Ref<Object> player);
    void DrawHurtUI(Ref<Object> attacker, int key);
    void HideAllHurtUI();
    std::size_t ArrowCount() const { return hurtUIdata.size(); }

    float decayFactor = 0.8f;

private:
    void Update() override;
    void SetRotation(Image& image, Vec3 toAttacker) const;
    void DestroyHurtUI(int key);

    Ref<Object> canvas;
    Asset<Template> arrow;
    std::map<int, HurtData> hurtUIdata;
    std::vector<int> toRemoveKeys;
    Ref<Object> player;
    Ref<Object> cam;
};

/// The bar above a zombie or bot, facing the camera, in its side's colour, with a taunt and the best-player mark.
class HealthBillboardManager : public Component {
public:
    static void Describe(Fields<HealthBillboardManager>& fields);

    void SetVisible();
    void ShowEmoticon(int phiz);
    void ShowMvp(bool show);

    Ref<Image> hud;
    Ref<Image> bar;
    float decayTimer = 0;
    Color originalColor{};
    Color noAlphaColor{};

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Image> emoticonImg;
    Ref<Object> mvpObj;
    bool isShowingEmo = false;
    float _timer = 0;
    static constexpr float kEmoticonSeconds = 3;
};

}  // namespace qm
