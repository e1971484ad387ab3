#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace ll {

/// Calls its listeners in the order they were added. Every listener has an owner and is skipped once that is
/// destroyed, so a static event needs no clearing. A raise works on a snapshot: handlers may add and remove freely.
template <class... Args>
class Event {
public:
    /// `event.Add(this, &Radio::OnOpen)`. Adding a method twice calls it twice.
    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Append({owner->GetHandle(), KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        Append({owner->GetHandle(), {}, std::move(handler)});
    }

    /// Takes back the latest Add of this method.
    template <class Base>
    void Remove(const Tracked* owner, void (Base::*method)(Args...)) {
        List next = Living();
        for (auto it = next.end(); it != next.begin();) {
            --it;
            if (it->owner != owner->GetHandle() || it->key != KeyOf(method)) continue;
            next.erase(it);
            break;
        }
        Replace(std::move(next));
    }

    void RemoveAll(const Tracked* owner) {
        List next = Living();
        std::erase_if(next, [owner](const Listener& listener) { return listener.owner == owner->GetHandle(); });
        Replace(std::move(next));
    }

    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) listener.handler(args...);
        }
    }

private:
    using Key = std::array<std::uintptr_t, 2>;
    struct Listener {
        Handle owner;
        Key key;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<Listener>;

    static Key KeyOf(auto method) { return std::bit_cast<Key>(method); }

    List Living() const {
        List living = listeners ? *listeners : List{};
        std::erase_if(living, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        return living;
    }

    void Append(Listener listener) {
        List next = Living();
        next.push_back(std::move(listener));
        Replace(std::move(next));
    }

    void Replace(List next) { listeners = std::make_shared<const List>(std::move(next)); }

    std::shared_ptr<const List> listeners;
};

}  // namespace ll
