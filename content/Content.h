#pragma once

namespace ll {

/// Tells the current world of every scene, settings asset and collision rule. Call it once, before the first load.
void InstallContent();

}  // namespace ll
