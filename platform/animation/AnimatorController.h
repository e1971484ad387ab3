#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace ll {

/// A state machine over clips, shared by all the animators that use it.
struct AnimatorController {
    /// A trigger is a bool that the transition it opens switches off again.
    enum class Kind { Bool, Trigger, Float, Integer };

    /// Starts as off or zero.
    struct Parameter {
        std::string name;
        Kind kind = Kind::Bool;
    };

    struct State {
        std::string name;
        AnimationClipPtr clip;  ///< none: the pose the figure was built in
        float speed = 1;
        /// A float parameter that, in place of time, picks the moment of the clip: -1 its start, 1 its end.
        std::string scrubParameter;
    };

    enum class Test { On, Off, Greater, Less, Equals, NotEqual };

    struct Condition {
        std::string parameter;
        Test test = Test::On;
        float threshold = 0;
    };

    struct Transition {
        std::string from;  ///< empty: any state but `to`
        std::string to;
        std::vector<Condition> conditions;  ///< all must hold
        float duration = 0.2f;              ///< s of cross-fade
        std::optional<float> exitTime;      ///< not before this share of the clip has played
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;            ///< an animator begins in the first
    std::vector<Transition> transitions;  ///< the first that is open is taken, at most one a frame
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace ll
