#pragma once

namespace ll::settings {

/// Names every layer of the game and says which pairs pass through each other.
void InstallLayerMatrix();

}  // namespace ll::settings
