#pragma once

#include "platform/core/Component.h"

namespace ll {

class Outline;

/// The outline around the one object that a ray has picked out.
class Highlight {
public:
    /// Takes the outline off the object that had it. An object without an outline effect goes without.
    void MoveTo(Object& object);
    void Clear();

private:
    Ref<Outline> outlineObj;
};

}  // namespace ll
