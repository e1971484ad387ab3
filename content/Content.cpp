#include "content/Content.h"

#include "content/sounds/Sounds.h"

namespace ll {

void InstallContent() {}

}  // namespace ll
