// How a VEXO_Damage applies its damaged copies and repairs the car, on the main thread or with a worker.

#include "platform/render/MeshRenderer.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/damage/VEXO_DetachablePart.h"

namespace ll {
namespace {

/// Has a worker write `wanted` over `shown`. It owns both, so the car may be hit again meanwhile.
Task<std::vector<Vec3>> Overwrite(std::stop_token token, std::vector<Vec3> shown, std::vector<Vec3> wanted) {
    // `wanted` must be at least as long as `shown`, which callers establish with IsDeformable().
    // After a stop the result may be half old and half new, so they test for cancellation before
    // using it.
    return StartTask(token, [token, shown = std::move(shown), wanted = std::move(wanted)]() mutable {
        for (std::size_t i = 0; i < shown.size() && !token.stop_requested(); ++i) shown[i] = wanted[i];
        // `shown` is a capture, not a local variable, so without the move the whole vector would
        // be copied.
        return std::move(shown);
    });
}

}  // namespace

// Repair goes first. If both are asked for and the repair is heeded, it writes the original places
// over the damaged copies, so the damage pass that follows has no old dents left to show.
void VEXO_Damage::OnFrame() {
    if (!repairNow && !deformingNow) return;
    if (VEXO_SceneManager::MultithreadingSupported()) {
        CheckRepair();
        CheckDamage();
    } else if (!IsRunning(run)) {
        CheckRepairRaw();
        CheckDamageRaw();
    }
}

void VEXO_Damage::CheckDamageRaw() {
    if (!BeginDamage()) return;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        if (IsDeformable(i)) ShowVertices(i, damagedMeshData[i].meshVerts);
    }
    PlaceWheels();
}

void VEXO_Damage::CheckRepairRaw() {
    if (!BeginRepair()) return;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        if (IsDeformable(i)) ShowRestored(i, originalMeshData[i].meshVerts);
    }
    FinishRepair();
}

// While another run is under way this leaves `deformingNow` set, so OnFrame() tries again in a
// later frame.
void VEXO_Damage::CheckDamage() {
    if (!IsRunning(run)) run = Run(RunDamage(cancellationTokenSource.get_token()));
}

void VEXO_Damage::CheckRepair() {
    if (!IsRunning(run)) run = Run(RunRepair(cancellationTokenSource.get_token()));
}

Routine VEXO_Damage::RunDamage(std::stop_token token) {
    if (!BeginDamage()) co_return;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        // A hit touches few of a car's meshes, and waiting a frame for each of the others would delay the dent.
        if (!IsDeformable(i) || VerticesOf(meshFilters[i]) == damagedMeshData[i].meshVerts) continue;
        // Both vectors are passed as copies, so a hit during the wait can change `damagedMeshData`
        // without disturbing the worker.
        const auto copying = Overwrite(token, VerticesOf(meshFilters[i]), damagedMeshData[i].meshVerts);
        co_await copying;
        if (copying.IsCancelled()) co_return;
        // Tested again because the mesh may have gone or been swapped during the wait.
        if (IsDeformable(i)) ShowVertices(i, std::move(copying.Result()));
    }
    PlaceWheels();
}

Routine VEXO_Damage::RunRepair(std::stop_token token) {
    if (!BeginRepair()) co_return;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        if (!IsDeformable(i)) continue;
        // The mesh already looks right, but its damaged copy may hold a dent that was never
        // applied. Resetting the copy keeps a later damage run from showing that dent, and no
        // worker is needed.
        if (VerticesOf(meshFilters[i]) == originalMeshData[i].meshVerts) {
            damagedMeshData[i] = originalMeshData[i];
            continue;
        }
        const auto copying = Overwrite(token, VerticesOf(meshFilters[i]), originalMeshData[i].meshVerts);
        co_await copying;
        if (copying.IsCancelled()) co_return;
        if (IsDeformable(i)) ShowRestored(i, std::move(copying.Result()));
    }
    FinishRepair();
}

// Takes the request before any work is done, so one made while the run waits on a worker is not
// lost: it stays set and is heeded once `deformed` is off.
bool VEXO_Damage::BeginDamage() {
    if (!CarController() || !initialized || !deformingNow || deformed) return false;
    deformingNow = false;
    deformed = true;
    return true;
}

bool VEXO_Damage::BeginRepair() {
    if (!CarController() || !initialized || !repairNow || repaired) return false;
    repairNow = false;
    repaired = true;
    return true;
}

// Must come before ShowVertices(), which uses the holder unchecked: a missing holder has no
// vertices and fails here. Only the damaged copy is measured, so the original one has to be kept
// at the same size.
bool VEXO_Damage::IsDeformable(std::size_t meshIndex) const {
    const std::size_t count = VerticesOf(meshFilters[meshIndex]).size();
    return count > 0 && meshIndex < damagedMeshData.size() && damagedMeshData[meshIndex].meshVerts.size() == count;
}

void VEXO_Damage::ShowVertices(std::size_t meshIndex, std::vector<Vec3> vertices) {
    MeshRenderer& holder = *meshFilters[meshIndex];
    // A mesh that was never dented stays shared with every other car of its kind.
    if (VerticesOf(&holder) == vertices) return;
    Mesh& mesh = holder.OwnMesh();
    mesh.positions = std::move(vertices);
    // Needs the new positions, and has to come before the mesh is marked as changed.
    if (recalculateNormals) mesh.RecalculateNormals();
    mesh.MarkChanged();
    // The result is dropped; the call is made so that the bounds are worked out now.
    if (recalculateBounds) holder.LocalBounds();
}

// The damaged copy goes back too, or the next damage run would bring the old dents back. It is
// filled first because the second line moves `vertices` away.
void VEXO_Damage::ShowRestored(std::size_t meshIndex, std::vector<Vec3> vertices) {
    damagedMeshData[meshIndex].meshVerts = vertices;
    ShowVertices(meshIndex, std::move(vertices));
}

// Pairs wheels and places by index, up to the shorter list: with six wheels and four places, the
// last two wheels stay where they are.
void VEXO_Damage::PlaceWheels() {
    const auto& carWheels = CarController()->AllWheelColliders();
    for (std::size_t i = 0; i < std::min(carWheels.size(), damagedWheelData.size()); ++i) {
        if (carWheels[i]) carWheels[i]->Owner().SetLocalPosition(damagedWheelData[i].wheelPosition);
    }
}

void VEXO_Damage::FinishRepair() {
    VEXO_CarController& car = *CarController();
    // Has to precede PlaceWheels(), which reads the damaged places.
    damagedWheelData = originalWheelData;
    PlaceWheels();
    for (VEXO_WheelCollider* wheel : car.AllWheelColliders()) {
        if (!wheel) continue;
        // PlaceWheels() sets positions only, so the tilt of a bent wheel is undone here.
        wheel->Owner().SetLocalRotation({});
        wheel->OnRepair();
        wheel->Inflate();
    }
    for (VEXO_DetachablePart* part : parts) {
        if (part) part->OnRepair();
    }
    RepairLights(car);

    // Everything is back exactly in its place, which only a tolerance of nothing does not accept.
    if (minimumVertDistanceForDamagedMesh <= 0) repaired = false;
    // BeginRepair() has already cleared the request, so this drops one made during the run. With
    // `repaired` off, such a request is kept and will be heeded.
    if (repaired) repairNow = false;
}

}  // namespace ll
