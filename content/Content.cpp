#include "content/Content.h"

namespace ll {

void InstallContent() {}

}  // namespace ll
