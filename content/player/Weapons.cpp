/*
 * Builds the machete and the colt as object trees under the hands, with the bursts of particles
 * that go with them. AddWeapons gives the manager both weapons, switched off, and the templates
 * for what a hit leaves behind. Each held mesh joins a weapon to a fist and is made once, on first
 * use. The icons draw the same weapon models without the fist.
 */
#include "content/player/Weapons.h"

#include "content/kit/Icon.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/FigureAnimations.h"
#include "content/models/Weapons.h"
#include "content/sounds/CombatSounds.h"
#include "game/player/weapons/GunWeapon.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace ll::player {

namespace {

using namespace kit;

constexpr int kIconSize = 256;

/// One puff of particles at each Play.
ParticleSystem& AddBurst(Object& object, int count, const Color& color) {
    auto& burst = object.Add<ParticleSystem>();
    // No steady stream: the whole count comes out at once. Callers set the lifetime, speed and
    // look on the system they get back.
    burst.emission = {.rateOverTime = 0, .burst = count};
    burst.looping = false;
    burst.duration = 0.05f;
    burst.startColor = color;
    burst.fadeIn = 0;
    return burst;
}

// The bullet mark and the hit puff share this dust and differ only in its colour.
void AddDust(Object& object, const Color& color) {
    ParticleSystem& dust = AddBurst(object, 9, color.WithAlpha(0.8f));
    dust.startLifetime = 0.6f;
    dust.startSpeed = 2.2f;
    dust.variation = 0.7f;
    dust.spread = 40;
    dust.drag = 5;
    dust.growth = 3;
    dust.spriteSize = 0.16f;
}

void AddSparks(Object& object) {
    ParticleSystem& sparks = AddBurst(object, 10, palette::kLamp);
    sparks.startLifetime = 0.25f;
    sparks.startSpeed = 6;
    sparks.spread = 65;
    // Sparks drop nearly as fast as real ones: over their 0.25 s this pull adds about 0.28 m of
    // fall.
    sparks.acceleration = -kUp * 9.0f;
    sparks.spriteSize = 0.035f;
    sparks.stretch = 0.03f;
    sparks.blend = Blend::Additive;
}

Template<> BulletHoleMark() {
    return {"Bullet Hole", [](Object& root) {
                // The narrow disc is twice as thick as the wide one, 0.008 against 0.004, so its
                // face stands clear and the two do not flicker in one plane.
                static const SharedMesh hole = ToMesh(
                    Model{Cylinder(0.04f, 0.004f, palette::kRockDark, 7), Cylinder(0.022f, 0.008f, palette::kRubber, 6)}
                        .Turned(90, 0, 0));
                AddModel(root, hole, PaintMaterial()).castsShadows = false;
                AddDust(root, palette::kGravel);
                root.Add<BulletHole>();
            }};
}

Template<> EnemyHitPuff() {
    return {"Hit Puff", [](Object& root) {
                AddDust(root, palette::kChalk);
                AddSparks(root);
                // This one leaves no mesh behind. Its time of 1 compares with a start lifetime of
                // 0.6 for the dust and 0.25 for the sparks.
                root.Add<BulletHole>().destroyTime = 1;
            }};
}

Weapon& AddMachete(Object& hands) {
    static const SharedMesh mesh = ToMesh(models::Machete() + models::Fist());
    Object& root = hands.AddChild("Machete");
    auto& machete = root.Add<MeleeAxe>();
    machete.weaponType = WeaponType::Machete;
    machete.attackDamage = 45;
    machete.allowButtonHold = true;
    machete.attackCooldown = 0.6f;
    // Wind-up and swing add up to 0.3, half the cooldown, so one blow is over before a held button
    // can begin the next.
    machete.prepareAttackTime = 0.12f;
    machete.attackTime = 0.18f;
    machete.attackSwing = sounds::MacheteSwing();
    machete.hitSound = sounds::MacheteHit();

    // The animator sits on the grip and the mesh on a child with a tilt of its own, so the two
    // poses stay apart. The hit box hangs from the root instead, and the grip's motion does not
    // carry it along.
    Object& grip = root.AddChild("Grip", {0.26f, -0.25f, 0.5f});
    machete.animator = grip.Add<Animator>();
    machete.animator->controller = models::MeleeAnimator();
    AddModel(grip.AddChild("Model", {}, Euler(24, -32, -4)), mesh);

    // It reaches a little farther than any enemy, so whoever times the swing strikes first.
    Object& hitBox = root.AddChild("Hit Box", {0, -0.2f, 1.1f});
    hitBox.SetLayer(kIgnoreRaycastLayer);
    // Two deep and centred 1.1 ahead, the box spans 0.1 to 2.1 in front of the camera and 0.65 to
    // either side.
    hitBox.Add<BoxCollider>().SetSize({1.3f, 1.2f, 2}).SetTrigger(true);
    hitBox.Add<MeleeWeaponHitBox>();
    // Off at first, so that the blade strikes nothing until a swing turns the box on.
    hitBox.SetActive(false);
    return machete;
}

ParticleSystem& AddMuzzleFlash(Object& muzzle) {
    ParticleSystem& flash = AddBurst(muzzle, 7, palette::kLamp);
    // Drawing the colt switches its whole tree on, which would otherwise set off a flash without a
    // shot.
    flash.playOnEnable = false;
    flash.followsObject = true;
    flash.startLifetime = 0.08f;
    flash.startSpeed = 2.5f;
    flash.variation = 0.6f;
    flash.spread = 30;
    flash.spriteSize = 0.2f;
    flash.endTint = palette::kOrange;
    flash.blend = Blend::Additive;
    return flash;
}

Weapon& AddColt(Object& hands) {
    static const SharedMesh mesh = ToMesh(models::Colt() + models::Fist());
    Object& root = hands.AddChild("Colt", {0.17f, -0.18f, 0.38f}, Euler(-1, -3, 0));
    auto& colt = root.Add<GunRevolver>();
    colt.weaponType = WeaponType::Colt;
    colt.attackDamage = 30;
    colt.fireRate = 0.45f;
    colt.reloadTime = 1.6f;
    colt.range = 60;
    colt.bulletSpread = 0.012f;
    colt.shotClip = sounds::ColtShot();
    colt.reloadClip = sounds::ColtReload();
    // Rest and Grip start at the same place. The mesh and the muzzle hang on Grip, so they move
    // together, while Rest stays put to mark where they belong.
    colt.startPos = root.AddChild("Rest");
    colt.movePoint = root.AddChild("Grip");
    AddModel(*colt.movePoint, mesh);
    colt.shootEffect = AddMuzzleFlash(colt.movePoint->AddChild("Muzzle", models::kColtMuzzle));
    return colt;
}

}  // namespace

void AddWeapons(WeaponManager& manager, Object& hands) {
    manager.playerWeapons = {AddMachete(hands), AddColt(hands)};
    // Switching off the root puts away everything beneath it, mesh and effects included.
    for (Weapon* weapon : manager.playerWeapons) weapon->Owner().SetActive(false);
    manager.bulletHolePrefab = BulletHoleMark();
    manager.enemyHitPrefab = EnemyHitPuff();
}

Sprite MacheteIcon() {
    // The yaw applies first and turns the blade nearly side-on; the roll then slants it across the
    // picture. The icon is drawn at the first call and kept.
    static const Sprite icon = DrawIcon(models::Machete(), {Euler(0, 0, -50) * Yaw(80), kIconSize});
    return icon;
}

Sprite ColtIcon() {
    static const Sprite icon = DrawIcon(models::Colt(), {Euler(0, 0, 12) * Yaw(78), kIconSize});
    return icon;
}

}  // namespace ll::player
