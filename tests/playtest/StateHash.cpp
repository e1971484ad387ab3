/*
 * Boils the running game down to one number, so that two runs can be compared by it. The object
 * trees go in first, depth first from each root, then the player's figures and the inventory
 * slots. Each byte is mixed into the value left by those before it, so the order of visiting
 * counts as much as the contents.
 */
#include "tests/playtest/StateHash.h"

#include "game/player/PlayerStats.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/items/ObjectData.h"
#include "game/road/car/CarManagement.h"
#include "game/shell/SavedData.h"
#include "game/story/MissionManager.h"
#include "platform/core/Object.h"

namespace ll {

namespace {

/// 64-bit FNV-1a.
class Hasher {
public:
    void AddText(std::string_view text) {
        constexpr std::uint64_t kPrime = 0x100000001b3;
        // The cast keeps bytes from 0x80 up from being sign-extended over the high bits where char
        // is signed.
        for (const char byte : text) value = (value ^ static_cast<unsigned char>(byte)) * kPrime;
    }

    /// For types without padding.
    template <class... Values>
    void Add(const Values&... values) {
        (AddText({reinterpret_cast<const char*>(&values), sizeof values}), ...);
    }

    void AddTree(const Object& object) {
        AddText(object.Name());
        Add(object.IsActive(), object.Position(), object.Rotation());
        for (const Object* child : object.Children()) AddTree(*child);
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t StateHash() {
    Hasher hasher;
    for (const Object* root : RootObjects()) hasher.AddTree(*root);
    hasher.Add(MissionManager::Instance->CurrentMissionID(), SavedData::Money(), PlayerStats::Instance->PlayerHealth(),
               CarManagement::Instance->GetRemainingFuel());
    for (const InventoryItem* slot : InventoryPanel::Instance->Slots()) {
        // An empty slot still adds a word, so moving an item to another slot changes the hash.
        hasher.AddText(slot->IsEmpty() ? "empty" : slot->GetObjectData()->uniqueName);
    }
    return hasher.value;
}

}  // namespace ll
