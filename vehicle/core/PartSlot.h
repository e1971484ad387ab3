#pragma once

#include "vehicle/core/VEXO_TryGetComponentInChildren.h"

namespace ll {

/// Where a car, or its add-on registry, keeps one kind of part: `car.Engine()` reads the slot and
/// `car.Engine.Set(this)` fills it. Only code that reads or fills a slot needs the part's header.
template <class T>
class PartSlot {
public:
    explicit PartSlot(const Component& slotHolder) : holder(slotHolder) {}
    PartSlot(const PartSlot&) = delete;
    PartSlot& operator=(const PartSlot&) = delete;

    /// An empty slot first looks at the holder's direct children. Null is a normal answer: the car has no such part.
    T* operator()() {
        if (T* found = part) return found;
        return Find();
    }

    void Set(T* newPart) {
        part = newPart;
        componentsSearched = kNotSearched;
    }

    /// Whether a part has taken this slot. Looks for none.
    bool IsFilled() const { return part.Get() != nullptr; }

private:
    static constexpr std::size_t kNotSearched = ~std::size_t{0};

    T* Find() {
        // Absent parts are asked for every step, and a part that wakes up later registers itself. So a search that
        // failed is worth repeating only once the children have gained or lost a component.
        std::size_t components = 0;
        for (const Object* child : holder.Owner().Children()) components += child->Components().size();
        if (components == componentsSearched) return nullptr;
        Set(VEXO_TryGetComponentInChildren::Get<T>(holder.Owner()));
        if (!part) componentsSearched = components;
        return part;
    }

    const Component& holder;
    Ref<T> part;
    std::size_t componentsSearched = kNotSearched;
};

}  // namespace ll
