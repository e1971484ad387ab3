#pragma once

namespace ll {

/// Registers the launcher "demo", the small demos on the test track, and the lists of demo scenes and demo cars.
void InstallDemoLauncher();

}  // namespace ll
