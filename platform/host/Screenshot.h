#pragma once

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace ll {

/// Draws the current world as it stands, widgets included, without a window or a display. It changes nothing in the
/// world, and nothing touches the graphics driver before the first call. A size of 0 means the world's screen size.
/// Throws std::runtime_error when there is no OpenGL ES.
Texture TakeScreenshot(int width = 0, int height = 0);

/// The same into a PNG file; throws too when that cannot be written.
void SaveScreenshot(const std::string& path, int width = 0, int height = 0);

/// The renderer behind the screenshots, for its statistics.
Renderer& OffScreenRenderer();

/// Composes that renderer's frames on a thread of its own, as a window's are in software. Null if the driver cannot.
ContextThread* OffScreenPresenter();

}  // namespace ll
