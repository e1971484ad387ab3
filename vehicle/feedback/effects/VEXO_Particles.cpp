/*
 * Runs a car's particle emitters: sparks for hits, scrapes and bare rims, and what skidding wheels
 * raise from the ground. The start creates them, silent, from the templates and the ground table.
 * After that the collision methods take idle emitters from two pools of fixed size, while the
 * frame update sets the rim sparks and ground emitters from the state of each wheel. Rim emitters
 * are matched to wheels, and ground emitters to ground kinds, by position in their lists, so those
 * orders have to stay in step.
 */
#include "vehicle/feedback/effects/VEXO_Particles.h"

#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"

namespace ll {
namespace {

constexpr float kSlowestHit = 5;     // m/s
constexpr float kSlowestScrape = 2;  // m/s
constexpr float kImpulsePerSpark = 500;
constexpr float kSlowestRimRpm = 250;

ParticleSystem* Silenced(Object& instance) {
    // The result is null if the instance has no particle system of its own. The lists keep such
    // entries, so whoever walks them has to check.
    ParticleSystem* emitter = instance.Get<ParticleSystem>();
    if (emitter) emitter->emission.enabled = false;
    return emitter;
}

void SwitchEmission(const VEXO_Particles::Emitters& emitters, bool on) {
    for (ParticleSystem* emitter : emitters) {
        if (emitter) emitter->emission.enabled = on;
    }
}

// A null entry counts as taken, so whatever passes this test can be dereferenced.
bool IsFree(const ParticleSystem* emitter) {
    return emitter && !emitter->IsPlaying();
}

void Spark(ParticleSystem& emitter, const Point& place, float rate) {
    // The emitter is moved before it plays, or its first particles would appear where it was last
    // used.
    emitter.Owner().SetPosition(place);
    emitter.emission.rateOverTime = rate;
    emitter.emission.enabled = true;
    emitter.Play();
}

}  // namespace

void VEXO_Particles::WheelParticles::EnableParticleByIndex(int groundIndex, float slip, float temperature) {
    const float heat =
        InverseLerp(VEXO_WheelCollider::MIN_WHEEL_TEMPERATURE, VEXO_WheelCollider::MAX_WHEEL_TEMPERATURE, temperature);
    // All the grounds are visited, not just the current one, so that the previous ground's emitter
    // stops when the wheel rolls onto another. An index outside the list stops them all.
    for (int ground = 0; ground < std::ssize(allWheelParticles); ++ground) {
        const bool on = ground == groundIndex;
        // Heat runs from 0 at the lowest wheel temperature to 1 at the highest, so a slip of 0.5
        // at the middle temperature emits 0.25.
        if (VEXO_WheelSlipParticles* particles = allWheelParticles[ground]) particles->Emit(on, on ? heat * slip : 0);
    }
}

void VEXO_Particles::WheelParticles::DisableParticles() {
    for (VEXO_WheelSlipParticles* particles : allWheelParticles) {
        if (particles) particles->Emit(false, 0);
    }
}

VEXO_Particles::VEXO_Particles()
    : contactSparklePrefab(VEXOSettings().contactParticles),
      scratchSparklePrefab(VEXOSettings().scratchParticles),
      wheelSparklePrefab(VEXOSettings().wheelSparkleParticles) {}

void VEXO_Particles::OnCollision(const Collision& collision) {
    if (!IsEnabled() || collision.contacts.empty() || Length(collision.relativeVelocity) < kSlowestHit) return;
    const auto free = std::ranges::find_if(contactSparkeList, IsFree);
    // With all emitters busy, a further hit goes without sparks.
    if (free == contactSparkeList.end()) return;
    // An impulse of 1000 gives a rate of 1000 / 500 = 2 particles a second.
    Spark(**free, collision.contacts[0].point, Length(collision.impulse) / kImpulsePerSpark);
}

void VEXO_Particles::OnCollisionContinued(const Collision& collision) {
    if (!IsEnabled()) return;
    const float speed = Length(collision.relativeVelocity);
    if (collision.contacts.empty() || speed < kSlowestScrape) return SwitchEmission(scratchSparkeList, false);
    if (!collisionFilter.Contains(collision.OtherObject().GetLayer())) return;
    // Contact i uses emitter i, so contacts beyond the pool's size, five by default, raise no
    // sparks.
    for (std::size_t i = 0; i < std::min(collision.contacts.size(), scratchSparkeList.size()); ++i) {
        if (IsFree(scratchSparkeList[i])) Spark(*scratchSparkeList[i], collision.contacts[i].point, speed);
    }
}

void VEXO_Particles::OnCollisionEnded(const Collision& /*collision*/) {
    if (!IsEnabled()) return;
    SwitchEmission(scratchSparkeList, true);
    for (ParticleSystem* emitter : scratchSparkeList) {
        // An emitter can serve the next scrape only once it no longer plays.
        if (emitter) emitter->Stop();
    }
}

void VEXO_Particles::OnStart() {
    FillPool(contactSparkeList, contactSparklePrefab);
    FillPool(scratchSparkeList, scratchSparklePrefab);
    VEXO_CarController* car = CarController();
    if (!car) return;

    if (wheelSparklePrefab && wheelSparkleList.empty()) {
        // A missing wheel still gets a null entry, so that index i means the same wheel here and
        // in the car's list when the rim sparks are updated.
        for (VEXO_WheelCollider* wheel : car->AllWheelColliders()) {
            Object* mount = wheel ? &wheel->Owner() : nullptr;
            wheelSparkleList.emplace_back(mount ? Silenced(wheelSparklePrefab.Instantiate(mount->Position(), {}, mount))
                                                : nullptr);
        }
    }
    wheelParticles.clear();
    for (VEXO_WheelCollider* wheel : car->AllWheelColliders()) {
        if (wheel) AddGroundEmitters(*wheel);
    }
}

void VEXO_Particles::OnFrame() {
    if (VEXO_CarController* car = CarController()) UpdateRimSparks(*car);
    for (WheelParticles& record : wheelParticles) {
        VEXO_WheelCollider* wheel = record.wheelCollider;
        if (wheel && wheel->IsAttached() && wheel->isSkidding) {
            record.EnableParticleByIndex(wheel->groundIndex, wheel->TotalSlip(), wheel->totalWheelTemp);
        } else {
            record.DisableParticles();
        }
    }
}

void VEXO_Particles::OnDisable() {
    VEXO_Component::OnDisable();
    // Or a car that slides out of the camera's range would smoke until it came back.
    SwitchEmission(wheelSparkleList, false);
    for (WheelParticles& record : wheelParticles) record.DisableParticles();
}

void VEXO_Particles::TakeSlot(VEXO_CarController& car) {
    car.Particles.Set(this);
}

void VEXO_Particles::FillPool(Emitters& pool, const Template<>& prefab) {
    // A pool that already has entries is left alone, so another start does not add a second set.
    if (!prefab || !pool.empty()) return;
    for (int i = 0; i < maximumContactSparkle; ++i) {
        pool.emplace_back(Silenced(prefab.Instantiate(Owner().Position(), {}, &Owner())));
    }
}

void VEXO_Particles::AddGroundEmitters(VEXO_WheelCollider& wheel) {
    WheelParticles& record = wheelParticles.emplace_back(WheelParticles{.wheelCollider = wheel});
    const VEXO_GroundMaterials* table = VEXOGroundMaterials();
    if (!table) return;
    for (const auto& ground : table->frictions) {
        // The slot is added before the check, so a ground without particles keeps its place and
        // the indices after it still match the table.
        Ref<VEXO_WheelSlipParticles>& slot = record.allWheelParticles.emplace_back();
        if (!ground.groundParticles) continue;
        Object& instance = ground.groundParticles.InstantiateUnder(wheel.Owner());
        Silenced(instance);
        slot = instance.Get<VEXO_WheelSlipParticles>();
    }
}

void VEXO_Particles::UpdateRimSparks(VEXO_CarController& car) {
    const auto& wheels = car.AllWheelColliders();
    for (std::size_t i = 0; i < std::min(wheels.size(), wheelSparkleList.size()); ++i) {
        VEXO_WheelCollider* wheel = wheels[i];
        if (!wheel || !wheelSparkleList[i]) continue;
        // Rims spark only on a deflated wheel that is still attached, and the absolute value lets
        // them do so in reverse too.
        wheelSparkleList[i]->emission.enabled =
            wheel->IsAttached() && wheel->deflated && std::abs(wheel->GetWheelCollider().Rpm()) >= kSlowestRimRpm;
    }
}

}  // namespace ll
