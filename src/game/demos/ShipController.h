// The warship demo: ships that sail to a point, turn their turret to the nearest foe, fire shells with recoil and a
// muzzle effect, take hits and sink; target dummies with health bars; and a launcher for the dummies.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"

namespace qm {

class AllPaoTong;
class PaoTongScript;
class RigidBody;

/// What a ship and a dummy share: health that a hit takes away a point a frame, a bar that shows it to the viewer, a
/// hit effect, and a death that comes once however many hits are still being counted.
class Wreckable : public Component {
public:
    static void Describe(Fields<Wreckable>& fields);

    /// Takes `amount` points, one a frame.
    Routine ChangeHp(int amount);
    /// Destroys the effect after `EffectTime` seconds.
    Routine RecoverEffect(Ref<Object> effect);

    Ref<Slider> HpSlider;
    float Hp = 100;
    float TotalHp = 100;
    bool Die = false;
    Asset<Template> DieEffect;
    float DieEffectTime = 1;  // seconds
    Asset<Template> CollisionEffect;
    float EffectTime = 1;  // seconds

protected:
    /// The dying, with the death effect playing where the object was.
    virtual Routine EnemyDie(Ref<Object> effect) = 0;
    /// Shows the hit effect where the shell is and destroys the shell.
    void TakeShell(Object& shell);
    /// Turns the health bar's canvas to the main camera.
    void FaceViewer() const;
    /// A copy of the template, active at this point, with its particles playing.
    static Object& PlayEffect(const Asset<Template>& effect, Vec3 at, Ref<Object> parent = nullptr);

private:
    void DieOnce();
};

/// A warship, tagged "Player" or "Enemy". It sails to `TargetPos`, hands its gunnery values to its turret and barrel,
/// loses health to the shells of other ships and sinks when it has none.
class ShipController : public Wreckable {
public:
    static void Describe(Fields<ShipController>& fields);

    /// Parts of an object's name, joined by "-": "Bullet-Name" is a shell of the ship called Name.
    static constexpr char kSeparator = '-';
    static constexpr std::string_view kTurretName = "整个炮台";
    static constexpr std::string_view kBarrelName = "炮管xxxxxxxxxxxxxxxxxxxxx1";

    void OnCollisionEnter(const Collision& collision) override;

    Ref<Object> TargetPos;
    float MoveSpeed = 5;  // metres a second
    /// What the turret aims at now; empty while there is nothing in range.
    Ref<Object> NowEnemy;
    float radius = 60;  // metres
    Asset<Template> Bullet;
    float MaxTime = 3;        // seconds
    float FireStartTime = 0;  // seconds
    Ref<AllPaoTong> PaoTai;
    Ref<PaoTongScript> PaoGuan;

protected:
    void Start() override;
    void Update() override;
    Routine EnemyDie(Ref<Object> effect) override;

private:
    Routine Sail();
    void HandOnGunnery() const;

    static constexpr float kSinkStep = 0.02f;  // of `DieEffectTime`, each frame
    static constexpr float kSinkDrop = 0.15f;  // metres a frame
};

/// A target that stands still, hit only by plain shells (objects named "Bullet").
class TargetScript : public Wreckable {
public:
    static void Describe(Fields<TargetScript>& fields) { fields.Include<Wreckable>(); }
    static constexpr std::string_view kShellName = "Bullet";

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Start() override;
    void Update() override { FaceViewer(); }
    Routine EnemyDie(Ref<Object> effect) override;
};

/// A ship's turret: from `FireStartTime` on, it picks the nearest object of the other side and turns towards it while
/// it is within `radius`.
class AllPaoTong : public Component {
public:
    static void Describe(Fields<AllPaoTong>& fields);

    Ref<Object> closest;
    std::vector<Ref<Object>> gos;
    float FireStartTime = 0;  // seconds
    /// Squared metres: the nearest found since the target was last lost.
    float distance = kInfinity;
    float radius = 60;  // metres
    /// Degrees: the turret turns only to headings within half of it from its unturned one.
    float rotationAngle = 360;
    float aaa = 0;  // seconds since it came up

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseNearest(ShipController* ship);
    bool AimInRange();

    std::string opposingTag;
    static constexpr float kTurnShare = 0.2f;  // of the way to the heading, each frame
};

/// A turret's barrel: fires a shell at its ship's foe now and then, with recoil and a muzzle effect.
class PaoTongScript : public Component {
public:
    static void Describe(Fields<PaoTongScript>& fields);

    /// The shell's prefix of names; the ship's name follows the separator.
    static constexpr std::string_view kShellPrefix = "Bullet-";

    /// Destroys the effect after `EffectTime` seconds.
    Routine RecoverEffect(Ref<Object> effect);

    /// The muzzle. A shell leaves along its backward axis.
    Ref<Object> StartPoint;
    Asset<Template> Bullet;
    /// Its local position is where the recoil takes the barrel.
    Ref<Object> TargetPos;
    Asset<Template> FireEffect;
    float EffectTime = 1;  // seconds
    float ShootTime = 1;   // seconds
    float MaxTime = 2;     // seconds
    int BulletNum = 1;
    int ShootSpeed = 10;
    Vec3 startPos{0};

protected:
    void Start() override;

private:
    Routine Shoot();
    Routine Move1();
    Routine Move2();
    Routine LimitRecoverObj(Ref<Object> shell);
    void Fire(const ShipController& ship);
    ShipController* Ship() const;

    static constexpr float kShellLife = 5;   // seconds
    static constexpr float kPush = 100;      // times the fixed step and `ShootSpeed`: the force on a shell
    static constexpr float kRecoilOut = 2;   // metres a second
    static constexpr float kRecoilBack = 1;  // metres a second
};

/// The scene's one instance, for whatever needs to find the demo.
class PaoTaiManager : public Component {
public:
    static void Describe(Fields<PaoTaiManager>&) {}
    static inline Ref<PaoTaiManager> Instance;

protected:
    void Awake() override { Instance = this; }
};

/// Lobs a plain shell at the nearest dummy whenever a key is pressed, with a puff from the pool at the launch point.
class ShellLauncher : public Component {
public:
    static void Describe(Fields<ShellLauncher>& fields);

    Asset<Template> shell;
    Asset<Template> puff;
    std::string targetTag = "Target";
    float speed = 60;  // metres a second

protected:
    void Update() override;

private:
    void Launch(const Object& target);
};

}  // namespace qm
