#pragma once

#include "platform/core/Task.h"
#include "platform/physics/Collision.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/feedback/damage/DamageRecord.h"
#include "vehicle/feedback/damage/VEXO_Octree.h"

namespace ll {

class VEXO_DetachablePart;
class VEXO_Light;
class VEXO_WheelCollider;

/// Turns collisions into dents, bent wheels, loose panels and broken lamps, and repairs them all on request.
/// A hit changes only the damaged copies of the meshes and wheel places; a later frame applies those to the car.
class VEXO_Damage : public VEXO_Component {
public:
    bool initialized = false;
    std::string saveName;  ///< the car's own name when left empty

    std::vector<Ref<MeshRenderer>> meshFilters;
    std::vector<Ref<VEXO_Light>> lights;
    std::vector<Ref<VEXO_DetachablePart>> parts;
    std::vector<Ref<VEXO_WheelCollider>> wheels;  ///< in the order of the car's AllWheelColliders
    bool automaticInstallation = true;            ///< fill those four lists by searching the car at the start
    bool processInactiveGameobjects = false;      ///< in that search

    LayerMask damageFilter = LayerMask::All();  ///< what can hurt the car
    float minimumCollisionImpulse = 0.5f;       ///< in units of 7,500 N s
    float maximumDamage = 0.75f;                ///< m that a vertex can move, and a wheel before it comes off

    bool meshDeformation = true;
    float deformationRadius = 0.75f;  ///< m
    float deformationMultiplier = 1;
    float minimumVertDistanceForDamagedMesh = 0.002f;  ///< m; anything nearer to its place counts as repaired
    bool recalculateNormals = false;
    bool recalculateBounds = false;  ///< at once, rather than when the renderer next needs them

    bool wheelDamage = true;
    float wheelDamageRadius = 2;  ///< m
    float wheelDamageMultiplier = 1;
    bool wheelDetachment = true;

    bool lightDamage = true;
    float lightDamageRadius = 0.75f;  ///< m
    float lightDamageMultiplier = 1;

    bool partDamage = true;
    float partDamageRadius = 1;  ///< m
    float partDamageMultiplier = 1;

    // One entry for each mesh, and one for each wheel of the car.
    std::vector<OriginalMeshVerts> originalMeshData;
    std::vector<OriginalMeshVerts> damagedMeshData;
    std::vector<OriginalWheelPos> originalWheelData;
    std::vector<OriginalWheelPos> damagedWheelData;
    DamageData damageData;  ///< what was last saved

    bool repairNow = false;  ///< asks for a repair; heeded while `repaired` is off
    bool repaired = true;
    bool deformingNow = false;  ///< asks for the damaged copies to be applied; heeded while `deformed` is off
    bool deformed = false;

    void OnCollision(const Collision& collision);
    /// Asks for the damaged copies to be applied, and cancels a repair that was asked for.
    void MarkDamaged();

    void Save();
    void Load();
    void Delete();
    /// Takes over a record that is known to fit this car.
    void Adopt(DamageData record);

    // Each serves its request if there is one. The Raw forms finish at once. The others hand one mesh at a time to a
    // worker, and do nothing while an earlier run is under way.
    void CheckDamageRaw();
    void CheckRepairRaw();
    void CheckDamage();
    void CheckRepair();

    /// The vertex nearest to a world point, which is first taken into the space of `trans`; zero for an empty mesh.
    static Vec3 NearestVertexRaw(const Object& trans, const MeshRenderer& holder, const Point& point);
    Task<Vec3> NearestVertex(const Object& trans, const MeshRenderer& holder, const Point& point);
    /// Only for a mesh that a hit has already been tested against.
    Vec3 NearestVertexWithOctree(std::size_t meshIndex, const Vec3& localPoint) const;

    /// None when the holder or its mesh is gone.
    static const std::vector<Vec3>& VerticesOf(const MeshRenderer* holder);

    void Reload() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { cancellationTokenSource.request_stop(); }

private:
    void TakeSlot(VEXO_CarController& car) override;
    void Install(VEXO_CarController& car);
    void SnapshotMeshes();
    void SnapshotWheels(VEXO_CarController& car);

    void DamageMesh(VEXO_CarController& car, float impulse);
    bool IsNearMesh(std::size_t meshIndex, const Vec3& localPoint);
    void Dent(std::size_t meshIndex, const Vec3& localPoint, const Vec3& push);
    void DamageWheel(VEXO_CarController& car, float impulse);
    void DetachWheel(VEXO_WheelCollider& wheel);
    void DamagePart(float impulse);
    void DamageLight(VEXO_CarController& car, float impulse);

    // Applying and repairing, in VEXO_DamageRuns.cpp. Both ways of running share every step but the copying.
    bool BeginDamage();
    bool BeginRepair();
    Routine RunDamage(std::stop_token token);
    Routine RunRepair(std::stop_token token);
    /// False for a mesh that is gone, or has been swapped for one of another size.
    bool IsDeformable(std::size_t meshIndex) const;
    void ShowVertices(std::size_t meshIndex, std::vector<Vec3> vertices);
    void ShowRestored(std::size_t meshIndex, std::vector<Vec3> vertices);
    void PlaceWheels();
    void FinishRepair();
    void RepairLights(VEXO_CarController& car);

    std::stop_source cancellationTokenSource;
    JobId run{};
    ContactPoint contactPoint;
    std::vector<std::optional<VEXO_Octree>> octrees;  ///< each built at its mesh's first hit
};

}  // namespace ll
