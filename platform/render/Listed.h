#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace ll {

/// A component that is on the world's list of Ts while it is active and enabled, so that drawing never searches the
/// scene. A class that overrides OnEnable or OnDisable calls these too.
template <class T>
class Listed : public Component {
public:
    /// In no particular order, but the same in every run. Valid until a T is switched on or off.
    static std::span<T* const> All() { return Service<List>().members; }

    void OnEnable() override {
        auto& members = Service<List>().members;
        placeInList = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        auto& members = Service<List>().members;
        Listed* last = members[placeInList] = members.back();
        last->placeInList = placeInList;
        members.pop_back();
    }

private:
    struct List {
        std::vector<T*> members;
    };

    std::size_t placeInList = 0;
};

}  // namespace ll
