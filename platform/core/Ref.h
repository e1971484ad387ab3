#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ll {

/// Names one life of one Tracked thing. Main thread only.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;
    static inline std::uint32_t* generations = nullptr;
};

/// Something a Ref can point at and a listener can belong to. Objects and components are; so can anything else be.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Makes every Ref to this read as null ahead of the destructor.
    void ReleaseHandle();

private:
    Handle handle;
};

[[noreturn]] void FailOnNullRef();

/// How an object or a component is kept across calls: reads as null once its target is destroyed.
/// T may be only declared where the Ref is a field, and may be an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer), handle(pointer ? HandleOf(*pointer) : Handle{}) {}

    template <std::derived_from<T> U>
    Ref(U& reference) : Ref(&reference) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) FailOnNullRef();
        return *target;
    }

private:
    template <class U>
    static Handle HandleOf(U& thing) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return thing.GetHandle();
        } else {
            return dynamic_cast<const Tracked&>(thing).GetHandle();
        }
    }

    T* target = nullptr;
    Handle handle;
};

}  // namespace ll
