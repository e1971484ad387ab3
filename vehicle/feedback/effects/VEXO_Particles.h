#pragma once

#include <vector>

#include "platform/core/Template.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class ParticleSystem;
class VEXO_WheelCollider;
class VEXO_WheelSlipParticles;

/// A car's sparks, from hits, scrapes and bare rims, and what its sliding wheels raise from the ground.
class VEXO_Particles : public VEXO_Component {
public:
    using Emitters = std::vector<Ref<ParticleSystem>>;

    struct WheelParticles {
        Ref<VEXO_WheelCollider> wheelCollider;
        std::vector<Ref<VEXO_WheelSlipParticles>> allWheelParticles;  ///< by ground index; null where there is none

        /// A cold tyre raises the least, whatever its slip.
        void EnableParticleByIndex(int groundIndex, float slip, float temperature);
        void DisableParticles();
    };

    /// The templates start as those of the vehicle settings.
    VEXO_Particles();

    Template<> contactSparklePrefab;
    Template<> scratchSparklePrefab;
    Template<> wheelSparklePrefab;
    LayerMask collisionFilter = LayerMask::All();  ///< what sparks when scraped
    int maximumContactSparkle = 5;                 ///< emitters in each of the two pools

    Emitters contactSparkeList;
    Emitters scratchSparkeList;
    Emitters wheelSparkleList;  ///< in the order of the car's wheels
    std::vector<WheelParticles> wheelParticles;

    // Called by the car. They are not the contact hooks, which a collider on this object would call a second time.
    void OnCollision(const Collision& collision);
    void OnCollisionContinued(const Collision& collision);
    void OnCollisionEnded(const Collision& collision);

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    void FillPool(Emitters& pool, const Template<>& prefab);
    void AddGroundEmitters(VEXO_WheelCollider& wheel);
    void UpdateRimSparks(VEXO_CarController& car);
};

}  // namespace ll
