#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ll {

class AudioSource;

/// A gate whose leaves swing wide once the bar that keeps the way shut is taken away, rather than vanish with it.
class SwingingGate : public Component {
public:
    /// Holds the gate's collider; the way is shut while it is active.
    Ref<Object> bar;
    /// Each turns about its own origin, the hinge, by `openYaw` times its sign.
    struct Leaf {
        Ref<Object> object;
        float sign = 1;
    };
    std::vector<Leaf> leaves;
    float openYaw = 92;  ///< degrees
    float swingSeconds = 2.4f;
    Ref<AudioSource> creak;

    void OnFrame() override;

private:
    bool opening = false;
};

}  // namespace ll
