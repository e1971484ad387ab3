#pragma once

namespace ll {

class Object;
class VEXO_Audio;

namespace sounds {

/// Gives a car under construction its sound part, tuned to the engine that it already has.
VEXO_Audio& AddCarSound(Object& car);

}  // namespace sounds
}  // namespace ll
