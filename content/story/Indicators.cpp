/*
 * Builds the marker that hangs over a story target: a small arrow and a tall beam of light. Both
 * shapes are generated as coloured faces and turned into meshes once, then shared by all markers.
 * AddIndicator places them under a hidden child of the target and hands them to an Indicator
 * component.
 */
#include "content/story/Indicators.h"

#include "content/hud/Theme.h"
#include "content/kit/Meshes.h"
#include "content/kit/Shapes.h"
#include "game/story/Indicator.h"
#include "platform/render/Outline.h"

namespace ll::story {

namespace {

using namespace kit;

/// Its tip is the origin.
Model Arrow() {
    // Shading is painted in by direction: a face with normal x of 0 takes 0.15 of the accent
    // colour, and one facing -1 takes 0.45.
    const auto facet = [](const Face& face) { return Lerp(kWhite, theme::kAccent, 0.15f - 0.3f * face.Normal().x); };
    return Lathe({{0, 0}, {0.075f, 0.1f}, {0.03f, 0.1f}, {0.03f, 0.18f}}, kWhite, 4).PaintedBy(facet);
}

/// A sheet of light with a pale core and a hot fringe, so that it shows against dry grass, pines and sky alike.
Model Beam() {
    struct Stop {
        float place;
        Color color;
    };
    constexpr Color kFringe = Color::Hex(0xff6a14);
    constexpr Color kCore = Color::Hex(0xfff6dc);
    const Stop across[]{{-0.2f, kFringe.WithAlpha(0)},
                        {-0.06f, kFringe.WithAlpha(0.7f)},
                        {0, kCore},
                        {0.06f, kFringe.WithAlpha(0.7f)},
                        {0.2f, kFringe.WithAlpha(0)}};
    const Stop upwards[]{{0.3f, kClear}, {1.3f, kWhite}, {34, kClear}};

    Model beam;
    const auto addFace = [&](std::array<glm::ivec2, 3> stops) {
        Face& face = beam.faces.emplace_back();
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const Stop& x = across[stops[i].x];
            const Stop& y = upwards[stops[i].y];
            face.corners[i] = {x.place, y.place, 0};
            // The colour comes from the column alone; the row contributes only its alpha, so the
            // beam fades at its foot and top without changing hue.
            face.colors[i] = x.color.WithAlpha(x.color.a * y.color.a);
        }
    };
    // Four columns by two rows, at two triangles a cell, make 16 faces.
    for (int y = 0; y + 1 < std::ssize(upwards); ++y) {
        for (int x = 0; x + 1 < std::ssize(across); ++x) {
            addFace({{{x, y}, {x, y + 1}, {x + 1, y + 1}}});
            addFace({{{x, y}, {x + 1, y + 1}, {x + 1, y}}});
        }
    }
    return beam;
}

}  // namespace

Object& AddIndicator(Object& target, float height) {
    static const SharedMesh arrow = ToMesh(Arrow());
    static const SharedMesh beam = ToMesh(Beam());
    // The beam is a single flat sheet, so it has to be drawn from both sides.
    static const SharedMaterial light =
        Share(Material{.name = "Beam", .blend = Blend::Alpha, .lit = false, .doubleSided = true, .fog = 0.2f});

    Object& root = target.AddChild("Indicator", kUp * height);
    // Starts hidden; whoever wants the marker seen has to activate the returned object.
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
