#pragma once

#include "content/kit/Model.h"

/// The origin of each lies in the middle of the grip, so a weapon and the fist share one pose.
namespace ll::models {

/// The blade points up, 0.55 m long, with its edge to +Z.
kit::Model Machete();
/// The barrel points to +Z.
kit::Model Colt();
inline const Vec3 kColtMuzzle{0, 0.082f, 0.245f};
/// The colt in two pieces. The cylinder stands along Y, centred on the origin, with its front up.
kit::Model ColtFrame();
kit::Model ColtCylinder();
inline const Vec3 kColtCylinderCenter{0, 0.066f, 0.05f};

/// A gloved right hand closed round an upright grip, with the sleeve running back, down and to the right.
kit::Model Fist();
/// The same hand open, palm up under the origin and fingers to +Z.
kit::Model OpenHand();

}  // namespace ll::models
