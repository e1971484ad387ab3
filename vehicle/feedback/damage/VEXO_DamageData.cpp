/*
 * Carries a car's damage record to and from the store as JSON text. A save takes a snapshot of the
 * damage component and stores its text; a load parses the text, checks the record against the car
 * and only then hands it to the component and has it applied. The Raw forms do all of this within
 * the call. The others, and deletion, go through one shared queue, which holds the next request
 * back until the result of an earlier one's worker has been dealt with.
 */
#include "vehicle/feedback/damage/VEXO_DamageData.h"

#include <deque>

#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Store.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"

namespace ll {
namespace {

/// Holds back each request while a worker is busy with an earlier one.
class RequestQueue {
public:
    void Add(std::function<void()> request) {
        waiting.push_back(std::move(request));
        Serve();
    }

    // `finish` runs while `busy` is still set, so a request added from inside it waits in line and
    // is started by the Serve() that follows. The callback holds `this`, so the queue has to
    // outlive the work.
    void UseWorker(std::function<void()> work, std::function<void()> finish) {
        busy = true;
        DispatchToWorker(std::move(work), [this, finish = std::move(finish)] {
            finish();
            busy = false;
            Serve();
        });
    }

private:
    // The loop ends when a request calls UseWorker(), which sets `busy`. A request that finishes
    // within its own call, as a deletion does, lets the loop go straight on to the next.
    void Serve() {
        while (!busy && !waiting.empty()) {
            // Taken off the queue before it runs: if the request called Add(), the nested Serve()
            // would otherwise find it still in front and run it again.
            const std::function<void()> request = std::move(waiting.front());
            waiting.pop_front();
            request();
        }
    }

    std::deque<std::function<void()>> waiting;
    bool busy = false;
};

RequestQueue& Requests() {
    return Service<RequestQueue>();
}

std::string KeyOf(const std::string& saveName) {
    return saveName + "_DamageData";
}

// Logs the error itself, so callers just return on null.
VEXO_Damage* DamageOf(VEXO_CarController& car) {
    if (!car.Damage()) Log::Error("Damage component couldn't found on the vehicle named: {}!", car.Owner().Name());
    return car.Damage();
}

void StoreRecord(const std::string& saveName, const std::string& text, const std::string& rootName) {
    Store::SetString(KeyOf(saveName), text);
    Log::Info("Damage Saved For {}", rootName);
}

// Compares by position: the number of meshes must match, and each saved mesh must have as many
// vertices as the holder at the same index. A holder that is gone counts as having none, so a
// saved mesh with vertices does not fit it.
bool FitsMeshes(const std::vector<OriginalMeshVerts>& saved, const VEXO_Damage& damage) {
    return std::ranges::equal(saved, damage.meshFilters, [](const OriginalMeshVerts& mesh, const MeshRenderer* holder) {
        return mesh.meshVerts.size() == VEXO_Damage::VerticesOf(holder).size();
    });
}

/// No car reaches this far, and a wheel or a vertex that does would overflow the sums it goes into.
bool IsFarOff(const Vec3& place) {
    constexpr float kFarthestPlace = 100;  // m
    return Length(place) > kFarthestPlace;
}

bool ReachesFarOff(const std::vector<OriginalMeshVerts>& meshes, const std::vector<OriginalWheelPos>& wheels) {
    const auto hasFarVertex = [](const OriginalMeshVerts& mesh) {
        return std::ranges::any_of(mesh.meshVerts, IsFarOff);
    };
    return std::ranges::any_of(meshes, hasFarVertex) ||
           std::ranges::any_of(wheels, IsFarOff, &OriginalWheelPos::wheelPosition);
}

/// Empty when the record fits.
std::string Mismatch(const DamageData& record, const VEXO_Damage& damage, std::size_t wheels) {
    // Both sets are tested because a repair copies from the original one and a hit's result is
    // shown from the damaged one, vertex by vertex.
    if (!FitsMeshes(record.originalMeshData, damage) || !FitsMeshes(record.damagedMeshData, damage)) {
        return "its meshes are not this car's";
    }
    if (record.originalWheelData.size() != wheels || record.damagedWheelData.size() != wheels) {
        return "its wheels are not this car's";
    }
    // Comes after the counts, so a record of another car is reported as such and not as one with a
    // far-off place.
    if (ReachesFarOff(record.originalMeshData, record.originalWheelData) ||
        ReachesFarOff(record.damagedMeshData, record.damagedWheelData)) {
        return "a place in it lies far outside any car";
    }
    return record.lightData.size() == damage.lights.size() ? "" : "its lamps are not this car's";
}

// Shared end of both loads; `apply` is the form of CheckDamage that suits the caller. Nothing on
// the car is touched until the record has passed Mismatch().
void Adopt(ParsedDamageData parsed, VEXO_CarController& car, void (VEXO_Damage::*apply)()) {
    VEXO_Damage* damage = DamageOf(car);
    if (!damage) return;
    const std::string& name = car.Owner().Name();
    // A parsed record gets its verdict here. Without a record, the parser's own flaw stands, and
    // no flaw either means that there was nothing to load.
    if (parsed.record) parsed.flaw = Mismatch(*parsed.record, *damage, car.AllWheelColliders().size());

    if (!parsed.flaw.empty()) {
        Log::Error("Damage data was rejected by the vehicle named {}: {}.", name, parsed.flaw);
    } else if (!parsed.record) {
        Log::Error("Damage data couldn't found on the vehicle named: {}!", name);
    } else {
        damage->Adopt(std::move(*parsed.record));
        (damage->*apply)();
        Log::Info("Damage data loaded on vehicle named: {}", name);
    }
}

}  // namespace

void VEXO_DamageData::SaveDamageRaw(VEXO_CarController& carController, const std::string& saveName) {
    VEXO_Damage* damage = DamageOf(carController);
    if (!damage) return;
    damage->damageData.Initialize(*damage);
    StoreRecord(saveName, ToJson(damage->damageData), damage->Owner().Root().Name());
}

// Does not join the queue, so it reads whatever the store holds at the moment of the call.
void VEXO_DamageData::LoadDamageRaw(VEXO_CarController& carController, const std::string& saveName) {
    Adopt(ParseDamageData(Store::GetString(KeyOf(saveName))), carController, &VEXO_Damage::CheckDamageRaw);
}

void VEXO_DamageData::SaveDamage(VEXO_CarController& carController, const std::string& saveName) {
    VEXO_Damage* damage = DamageOf(carController);
    if (!damage) return;
    damage->damageData.Initialize(*damage);
    // The worker reads this copy, so a later save may refill `damageData` meanwhile. As it is
    // taken before queueing, the stored record shows the car as it was at the call, not when its
    // turn came.
    const auto record = std::make_shared<const DamageData>(damage->damageData);
    Requests().Add([record, saveName, rootName = damage->Owner().Root().Name()] {
        const auto text = std::make_shared<std::string>();
        Requests().UseWorker([record, text] { *text = ToJson(*record); },
                             [saveName, text, rootName] { StoreRecord(saveName, *text, rootName); });
    });
}

void VEXO_DamageData::LoadDamage(VEXO_CarController& carController, const std::string& saveName) {
    if (!DamageOf(carController)) return;
    // Holds a reference that can be tested, because the car may be gone by the time the result
    // arrives.
    Requests().Add([car = Ref<VEXO_CarController>(carController), saveName] {
        const auto parsed = std::make_shared<ParsedDamageData>();
        // The store is read when the request's turn comes, before the worker starts, so a load
        // queued after a save gets that save's text.
        Requests().UseWorker([parsed, text = Store::GetString(KeyOf(saveName))] { *parsed = ParseDamageData(text); },
                             [parsed, car] {
                                 if (car) Adopt(std::move(*parsed), *car, &VEXO_Damage::CheckDamage);
                             });
    });
}

void VEXO_DamageData::DeleteDamage(const std::string& saveName) {
    Requests().Add([saveName] { Store::DeleteKey(KeyOf(saveName)); });
}

}  // namespace ll
