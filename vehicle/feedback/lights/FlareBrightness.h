#pragma once

namespace ll {

class Object;

/// How strongly a lamp or a flame glares at a viewer: less with distance, and not at all from 100 degrees off its
/// forward axis. Exactly on the axis it is `baseBrightness` at any distance.
float FlareBrightness(float baseBrightness, const Object& source, const Object& viewer);

}  // namespace ll
