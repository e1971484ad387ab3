#include "content/story/Indicators.h"

#include "content/hud/Theme.h"
#include "content/kit/Meshes.h"
#include "content/kit/Shapes.h"
#include "game/story/Indicator.h"
#include "platform/render/Outline.h"

namespace ll::story {

namespace {

using namespace kit;

/// Hotter than the accent, which is lost against dry grass and a hazy sky.
constexpr Color kBeamColor = Color::Hex(0xff7a1f);

/// Its tip is the origin.
Model Arrow() {
    const auto facet = [](const Face& face) { return theme::kAccent.Shaded(0.95f + 0.2f * face.Normal().x); };
    return Lathe({{0, 0}, {0.075f, 0.1f}, {0.03f, 0.1f}, {0.03f, 0.18f}}, theme::kAccent, 4).PaintedBy(facet);
}

/// A shaft of light that fades out at both ends.
Model Beam() {
    constexpr float kRadius = 0.075f;
    constexpr float kFoot = 0.2f;
    constexpr float kBrightest = 0.9f;
    constexpr float kTop = 30;
    const Profile round = Ellipse(Vec2(kRadius), 6);
    Model beam = Loft({RingAtY(round, kFoot), RingAtY(round, kBrightest), RingAtY(round, kTop)}, kBeamColor, Ends::Open);
    for (Face& face : beam.faces) {
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            face.colors[i].a = Approximately(face.corners[i].y, kBrightest) ? 0.85f : 0;
        }
    }
    return beam;
}

}  // namespace

Object& AddIndicator(Object& target, float height) {
    static const SharedMesh arrow = ToMesh(Arrow());
    static const SharedMesh beam = ToMesh(Beam());
    static const SharedMaterial light = Share(Material{.name = "Beam", .blend = Blend::Alpha, .lit = false, .fog = 0.2f});

    Object& root = target.AddChild("Indicator", kUp * height);
    root.SetActive(false);
    auto& indicator = root.Add<Indicator>();
    indicator.height = height;
    indicator.arrow = root.AddChild("Arrow");
    indicator.beam = root.AddChild("Beam");
    AddModel(*indicator.arrow, arrow, GlowMaterial()).castsShadows = false;
    auto& edge = indicator.arrow->Add<Outline>();
    edge.width = 2;
    edge.color = theme::kOnAccent;
    AddModel(*indicator.beam, beam, light);
    return root;
}

}  // namespace ll::story
