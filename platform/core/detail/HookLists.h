#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ll {

/// The live components that override each recurring hook, in calling order.
class HookLists {
public:
    std::uint64_t NextSerial() { return ++lastSerial; }
    /// For a component that has just been enabled. It leaves the lists by itself once it no longer is.
    void Enlist(Component& component);

    void RunStarts();
    void RunPhysicsStep() { Run(step, &Component::OnPhysicsStep); }
    void RunFrame() { Run(frame, &Component::OnFrame); }
    void RunLateFrame() { Run(lateFrame, &Component::OnLateFrame); }
    void RunOverlays() { Run(overlay, &Component::OnDrawOverlay); }

private:
    struct Entry {
        std::pair<int, std::uint64_t> order;
        Ref<Component> component;
    };

    struct List {
        Component::Hook hook;
        std::vector<Entry> entries = {};
        /// Held back so that `entries` never changes during a pass.
        std::vector<Entry> newcomers = {};
    };

    static void Admit(List& list);
    static void DropIdle(List& list);
    void Run(List& list, void (Component::*hook)());

    List start{Component::kStart};
    List step{Component::kStep};
    List frame{Component::kFrame};
    List lateFrame{Component::kLateFrame};
    List overlay{Component::kOverlay};
    std::uint64_t lastSerial = 0;
};

}  // namespace ll
