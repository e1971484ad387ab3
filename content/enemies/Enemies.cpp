/*
 * Builds the enemies' templates from one table of sizes and strengths. A template runs Build on a
 * root object, which sets up the controller and the eyes and then adds the body, the hit box, the
 * sounds and the health bar. Speeds, attack time and the rhythm of the footsteps come from the
 * figure's pace, so they agree with each other. The attack range follows from the enemy's radius,
 * and the stopping distance and the hit box are fitted to it.
 */
#include "content/enemies/Enemies.h"

#include "content/hud/Widgets.h"
#include "content/models/FigureAnimations.h"
#include "content/sounds/CombatSounds.h"
#include "content/sounds/SoundRigs.h"
#include "game/road/Tags.h"
#include "game/road/enemies/EnemyAnimations.h"
#include "game/road/enemies/EnemyController.h"
#include "game/road/enemies/EnemyFieldOfView.h"
#include "game/road/enemies/EnemyHitBox.h"
#include "game/road/enemies/EnemyRunOver.h"
#include "game/road/enemies/EnemySound.h"
#include "game/road/enemies/HealthCanvas.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Canvas.h"

namespace ll::enemies {

namespace {

struct Kind {
    const char* name;
    int id;
    models::Figure figure;
    sounds::Voice voice;
    float height;  ///< m
    float radius;  ///< m
    int health;
    int damage;
    float viewRadius;  ///< m
};

// Each row's position equals its id, and the header promises these ids.
constexpr Kind kKinds[]{
    {"Drifter", 0, models::Figure::Drifter, sounds::Voice::Hoarse, 1.8f, 0.4f, 110, 15, 34},
    {"Brute", 1, models::Figure::Brute, sounds::Voice::Deep, 2.1f, 0.52f, 150, 20, 28},
    {"Runner", 2, models::Figure::Runner, sounds::Voice::Shrill, 1.65f, 0.38f, 65, 10, 42},
};

/// From its skin to the middle of the walker, m.
constexpr float kReach = 1.3f;

void AddBody(Object& root, const Kind& kind) {
    root.SetTag(tags::kEnemy);
    root.SetLayer(Layer::Named(layers::kEnemy));
    // Being kinematic, the body is not shoved off the agent's path by collisions.
    root.Add<RigidBody>().SetKinematic(true);
    // The centre is raised by half the height to put the feet at the root's origin: 0.9 m for the
    // Drifter's 1.8 m.
    root.Add<CapsuleCollider>().SetRadius(kind.radius).SetHeight(kind.height).SetCenter(kUp * kind.height / 2.0f);
    root.Add<EnemyAnimations>().animator = models::AddFigure(root, kind.figure);

    auto& agent = root.Add<NavAgent>();
    agent.radius = kind.radius;
    agent.height = kind.height;
    agent.acceleration = 30;
    agent.angularSpeed = 480;
    // Just within range, and not so near that a lunge leaves the view.
    agent.stoppingDistance = kind.radius + kReach - 0.15f;
}

/// An enemy does not turn during an attack, so the blow covers all sides that count as in range.
void AddHitBox(Object& root, float range) {
    Object& hitBox = root.AddChild("Hit Box", {0, 0.9f, 0.15f});
    hitBox.SetLayer(kIgnoreRaycastLayer);
    // The centre lies 0.15 m ahead of the root, so the sphere reaches a little past the range in
    // front and falls short of it behind: 1.6 + 0.15 = 1.75 m and 1.6 - 0.15 = 1.45 m for the
    // Drifter's 1.7 m.
    hitBox.Add<SphereCollider>().SetRadius(range - 0.1f).SetTrigger(true);
    hitBox.Add<EnemyHitBox>();
    hitBox.SetActive(false);
}

void AddSounds(Object& root, const Kind& kind, const models::EnemyPace& pace) {
    constexpr float kWalkingStride = 0.7f;  // m
    constexpr float kRunningStride = 1.25f;
    Object& mouth = root.AddChild("Sounds", kUp * kind.height);
    auto& sound = mouth.Add<EnemySound>();
    sound.walkSource = sounds::AddPositionalSource(mouth, nullptr, 4, 35);
    sound.statesSource = sounds::AddPositionalSource(mouth, nullptr, 6, 60);
    sound.hitSource = sounds::AddPositionalSource(mouth, nullptr, 8, 70);
    sound.walkClips = sounds::EnemySteps();
    sound.attackClips = sounds::EnemyAttackCries(kind.voice);
    sound.hitClips = sounds::EnemyHitCries(kind.voice);
    sound.deathClips = sounds::EnemyDeathCries(kind.voice);
    // Stride over speed gives the seconds between steps: at 1.4 m/s a stride of 0.7 m means one
    // every 0.5 s. The pace's speeds must not be 0.
    sound.timeBeforePatrolSteps = kWalkingStride / pace.walkSpeed;
    sound.timeBeforePursuitSteps = kRunningStride / pace.runSpeed;
}

void AddHealthBar(Object& root, const Kind& kind) {
    const Vec2 size{140, 18};
    Object& canvas = root.AddChild("Health");
    AddWorldCanvas(canvas, size, 0.0042f);
    auto& health = canvas.Add<HealthCanvas>();
    // Just above the head, at 1.92 m for the Drifter.
    health.worldOffset = kUp * (kind.height + 0.12f);
    health.healthBarPanel = hud::AddLayer(canvas, "Panel");
    hud::AddSurface(*health.healthBarPanel, theme::kPanel, size.y / 2);
    // 8 less than the panel each way, 132 by 10 inside 140 by 18, so the panel shows as a rim.
    health.healthSlider =
        hud::AddBar(*health.healthBarPanel, "Bar", hud::Sized(size.x - 8, size.y - 8), theme::kDanger);
    // Only the panel is hidden. HealthCanvas sits on the canvas object above it and so stays
    // active.
    health.healthBarPanel->SetActive(false);
}

void Build(Object& root, const Kind& kind) {
    const models::EnemyPace pace = models::PaceOf(kind.figure);
    auto& enemy = root.Add<EnemyController>();
    enemy.enemyID = kind.id;
    enemy.enemyMaxHealth = kind.health;
    enemy.patrolSpeed = pace.walkSpeed;
    enemy.chaseSpeed = pace.runSpeed;
    enemy.attackSpeed = pace.attackSeconds;
    // Measured from the enemy's middle, so its own radius is added to the reach: 1.7 m for the
    // Drifter, 1.82 m for the Brute.
    enemy.attackRange = kind.radius + kReach;
    enemy.attackDamage = kind.damage;
    // Long enough for the player to see whom he fought, and to walk past the body.
    enemy.deathAnimTime = 30;

    auto& eyes = root.Add<EnemyFieldOfView>();
    eyes.viewRadius = kind.viewRadius;
    eyes.viewAngle = 230;
    eyes.eyeHeight = 0.92f * kind.height;

    AddBody(root, kind);
    auto& struck = root.Add<EnemyRunOver>();
    struck.radius = kind.radius;
    // Half the height here, while the capsule and the agent take all of it.
    struck.height = kind.height / 2;
    struck.fallsForward = models::FallsForward(kind.figure);
    // Reads the range back from the controller, so attackRange must be set before this call.
    AddHitBox(root, enemy.attackRange);
    AddSounds(root, kind, pace);
    AddHealthBar(root, kind);
}

}  // namespace

std::vector<Template<EnemyController>> All() {
    std::vector<Template<EnemyController>> all;
    // The lambda keeps a reference to its row, which works because kKinds lasts as long as the
    // program; rows of a local table would be gone by the time a template is used.
    for (const Kind& kind : kKinds) all.emplace_back(kind.name, [&kind](Object& root) { Build(root, kind); });
    return all;
}

}  // namespace ll::enemies
