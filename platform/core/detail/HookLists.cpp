/*
 * Keeps, for each hook, the components to call and their order. Enlist puts a component among the
 * newcomers; Run first works off pending starts, then admits the newcomers and calls the hook, and
 * drops idle components after the pass. The listedHooks bits mirror list membership, so that a
 * component is not entered twice.
 */
#include "platform/core/detail/HookLists.h"

#include <algorithm>

#include "platform/core/World.h"

namespace ll {

void HookLists::Enlist(Component& component) {
    Component::Lifecycle& state = component.lifecycle;
    const auto wanted = state.hooks & ~state.listedHooks & ~(IsAuthoring() ? 0 : Component::kOverlay);
    for (List* list : {&start, &step, &frame, &lateFrame, &overlay}) {
        if ((wanted & list->hook) == 0) continue;
        state.listedHooks |= list->hook;
        list->newcomers.push_back({{component.Tier(), state.serial}, component});
    }
}

void HookLists::RunStarts() {
    // A start may enable more components, so this goes on until no newcomers are left.
    while (!start.newcomers.empty()) {
        Admit(start);
        for (const Entry& entry : std::exchange(start.entries, {})) {
            if (!entry.component) continue;
            // One that was switched off before its start comes back here when it is next enabled.
            entry.component->lifecycle.listedHooks &= ~Component::kStart;
            entry.component->PrepareForHook();
        }
    }
}

void HookLists::Admit(List& list) {
    if (list.newcomers.empty()) return;
    list.entries.insert(list.entries.end(), list.newcomers.begin(), list.newcomers.end());
    list.newcomers.clear();
    std::ranges::sort(list.entries, {}, &Entry::order);
}

void HookLists::DropIdle(List& list) {
    std::erase_if(list.entries, [&list](const Entry& entry) {
        if (!entry.component) return true;
        Component::Lifecycle& state = entry.component->lifecycle;
        // Clearing the bit lets Enlist add the component again later. One that was switched off
        // and on again during the pass is live here and keeps its entry.
        if (!state.live) state.listedHooks &= ~list.hook;
        return !state.live;
    });
}

void HookLists::Run(List& list, void (Component::*hook)()) {
    RunStarts();
    Admit(list);
    bool anyIdle = false;
    for (const Entry& entry : list.entries) {
        Component* component = entry.component;
        if (component && component->PrepareForHook()) {
            (component->*hook)();
        } else {
            anyIdle = true;
        }
    }
    if (anyIdle) DropIdle(list);
}

}  // namespace ll
