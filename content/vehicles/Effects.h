#pragma once

#include "platform/core/Template.h"
#include "platform/math/Color.h"

/// The templates that the vehicle settings and the ground materials hand to every car.
namespace ll::effects {

Template<> HitSparks();
Template<> ScrapeSparks();
Template<> RimSparks();
/// A whole tailpipe: smoke, flame, light and flare.
Template<> Tailpipe();
/// A disc of radius 1.
Template<> WheelBlurDisc();

// What a sliding tyre raises and leaves behind.

Template<> TyreSmoke();
Template<> Dust(const Color& color);
Template<> RubberMarks();
/// The tread pressed into soft ground.
Template<> Ruts(const Color& color);

}  // namespace ll::effects
