#include "platform/core/Ref.h"

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace ll {

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed: a static Ref may be read while the process exits.
SlotTable& Slots() {
    static SlotTable* const table = new SlotTable;
    return *table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        Handle::generations = table.generations.data();
    }
    handle.slot = table.freeSlots.back();
    handle.generation = table.generations[handle.slot];
    table.freeSlots.pop_back();
}

Tracked::~Tracked() {
    ReleaseHandle();
}

void Tracked::ReleaseHandle() {
    if (!handle.IsAlive()) return;
    // A slot whose generations have run out is retired, so that no old handle can come back to life.
    if (++Slots().generations[handle.slot] != 0) Slots().freeSlots.push_back(handle.slot);
}

void FailOnNullRef() {
    Log::Error("A missing or destroyed object was used.");
    std::abort();
}

}  // namespace ll
