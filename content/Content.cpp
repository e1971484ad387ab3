#include "content/Content.h"

#include "content/settings/DrivingControls.h"
#include "content/sounds/Sounds.h"

namespace ll {

void InstallContent() {
    Resources::Register(VEXO_InputActions::kResourceName, &DrivingControls);
}

}  // namespace ll
