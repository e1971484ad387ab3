#include "platform/animation/AnimatorController.h"

namespace ll {

AnimatorControllerPtr SingleClipController(AnimationClip clip) {
    return std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Default", std::make_shared<AnimationClip>(std::move(clip))}}});
}

}  // namespace ll
