/*
 * Draws a round gauge from ticks, numbers and an optional red ring, all placed by turning a value
 * into an angle clockwise from straight up. Ticks and needle are lines on holders at the middle,
 * so turning the returned holder swings the needle.
 */
#include "content/hud/Dial.h"

#include <fmt/core.h>

#include "content/hud/Widgets.h"

namespace ll::hud {
namespace {

constexpr float kZero = -DialScale::kSweep / 2;

/// A line from `inner` to `outer` on a holder that turns about the dial's middle.
Object& AddRay(Object& face, std::string name, float degrees, float inner, float outer, float width, Color color) {
    Object& holder = AddGroup(face, std::move(name), {});
    // Positive angles run clockwise here, hence the minus sign.
    holder.SetLocalRotation(Euler(0, 0, -degrees));
    AddBox(holder, "Line", {anchor::kBottom, {0, inner}, {width, outer - inner}}, color, width);
    return holder;
}

}  // namespace

Object& AddDial(Object& face, const DialScale& scale, float hubShare) {
    const float radius = face.Require<UiRect>().size.x / 2;
    const float rim = radius * 0.93f;
    if (scale.redFrom > 0) {
        Image& zone = AddRing(face, "RedZone", Sized(2 * rim, 2 * rim), theme::kDanger, radius * 0.05f);
        zone.arcStart = kZero + scale.redFrom * scale.DegreesPerUnit();
        zone.arcSweep = (scale.fullScale - scale.redFrom) * scale.DegreesPerUnit();
    }
    // Half divisions give a short tick between numbered ones. With the default scale, `half` 3 is
    // 1500 at -120 + 1500 * 0.03 = -75 degrees, without a number; `half` 4 is 2000 and prints 2.
    for (int half = 0; half <= 2 * scale.divisions; ++half) {
        const float value = scale.fullScale * half / (2 * scale.divisions);
        const float degrees = kZero + value * scale.DegreesPerUnit();
        const bool numbered = half % 2 == 0;
        AddRay(face, "Tick", degrees, rim - radius * (numbered ? 0.11f : 0.06f), rim,
               radius * (numbered ? 0.025f : 0.016f), numbered ? theme::kText : theme::kDimText);
        if (!numbered) continue;
        const Vec2 place = Vec2{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)} * radius * 0.68f;
        AddLabel(face, fmt::format("{:g}", value / scale.labelUnit), {anchor::kCenter, place},
                 theme::kStrong.Sized(radius * 0.15f));
    }
    return AddRay(face, "Needle", kZero, radius * hubShare, rim, radius * 0.04f, theme::kAccent);
}

}  // namespace ll::hud
