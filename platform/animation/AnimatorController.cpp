#include "platform/animation/AnimatorController.h"

namespace ll {}  // namespace ll
