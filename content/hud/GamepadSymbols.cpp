/*
 * Draws gamepad symbols as textures instead of loading them. A symbol is a solid shape with a mark
 * cut out of it, so whatever lies behind shows through the mark. Triggers, sticks, shoulders and
 * the directional pad are drawn once and shared by both kinds of pad, and the four face buttons
 * are then set on a copy. The finished sets are kept in statics that are filled on the first call.
 */
#include "content/hud/GamepadSymbols.h"

#include "content/hud/Glyphs.h"
#include "content/hud/Theme.h"
#include "platform/ui/Icon.h"

namespace ll::hud {
namespace {

using Strokes = std::vector<std::vector<Vec2>>;

const Vec2 kMiddle{12, 12};

// The marks, about the origin.
const Strokes kA{{{-4, -4.5f}, {0, 5}, {4, -4.5f}}, {{-2.6f, -1.8f}, {2.6f, -1.8f}}};
const Strokes kB{{{-3, 0.3f},
                  {1.5f, 0.3f},
                  {3, 1.5f},
                  {3, 3.6f},
                  {1.5f, 4.8f},
                  {-3, 4.8f},
                  {-3, -4.8f},
                  {1.8f, -4.8f},
                  {3.5f, -3.4f},
                  {3.5f, -1},
                  {1.5f, 0.3f}}};
const Strokes kX{{{-3.7f, -4.6f}, {3.7f, 4.6f}}, {{-3.7f, 4.6f}, {3.7f, -4.6f}}};
const Strokes kY{{{-3.8f, 4.6f}, {0, 0}, {3.8f, 4.6f}}, {{0, 0}, {0, -5}}};
const Strokes kL{{{-2, 4}, {-2, -4}, {3, -4}}};
const Strokes kR{{{-2.5f, -4}, {-2.5f, 4}, {1.3f, 4}, {2.7f, 2.9f}, {2.7f, 1}, {1.3f, 0}, {-2.5f, 0}},
                 {{0.5f, 0}, {3, -4}}};
const Strokes kCross{{{-4.4f, -4.4f}, {4.4f, 4.4f}}, {{-4.4f, 4.4f}, {4.4f, -4.4f}}};
const Strokes kSquare{{{-4.5f, -4.5f}, {4.5f, -4.5f}, {4.5f, 4.5f}, {-4.5f, 4.5f}, {-4.5f, -4.5f}}};
const Strokes kTriangle{{{0, 5.8f}, {5.3f, -3.4f}, {-5.3f, -3.4f}, {0, 5.8f}}};
const Strokes kBars{{{-4.5f, 3.5f}, {4.5f, 3.5f}}, {{-4.5f, 0}, {4.5f, 0}}, {{-4.5f, -3.5f}, {4.5f, -3.5f}}};
const Strokes kDash{{{-4.5f, 0}, {4.5f, 0}}};

// The strokes are copied by the loop, because they are moved from the origin to the middle of the
// icon: the dash's left end goes from (-4.5, 0) to (7.5, 12). With no mark the shape is drawn as
// it is.
Sprite Marked(Icon shape, const Strokes& mark = {}) {
    constexpr int kPixels = 72;
    constexpr float kMarkWidth = 1.8f;
    for (std::vector<Vec2> stroke : mark) {
        for (Vec2& point : stroke) point += kMiddle;
        shape.Line(std::move(stroke), kMarkWidth).CutOut();
    }
    return PictureOf(shape, theme::kText, kPixels);
}

Icon RoundButton() {
    return Icon().Disc(kMiddle, 11);
}

/// With one arm filled, or none.
Sprite Dpad(Vec2 arm) {
    Icon cross;
    // Bars 8 wide with 5.6 cut out of them leave an outline 1.2 thick. Both bars are drawn before
    // either is hollowed, or the second would fill in part of the first one's hollow.
    for (const Vec2& way : {Vec2{8, 0}, Vec2{0, 8}}) cross.Line({kMiddle - way, kMiddle + way}, 8);
    for (const Vec2& way : {Vec2{8, 0}, Vec2{0, 8}}) cross.Line({kMiddle - way, kMiddle + way}, 5.6f).CutOut();
    // `arm` is a unit step such as {0, 1} for up, and the zero vector means no filled arm.
    if (arm != Vec2{}) cross.Line({kMiddle + arm * 5.5f, kMiddle + arm * 8.0f}, 7);
    return Marked(cross);
}

// The face buttons are left unset here; WithFaceButtons supplies them.
VEXO_GamepadIcons::GamepadIcons CommonSymbols() {
    const Icon trigger = Icon().Line({{12, 15}, kMiddle}, 16).Polygon({{5, 12}, {19, 12}, {19, 3}, {5, 3}}, 1);
    const Icon shoulder = Icon().Line({{7, 12}, {17, 12}}, 14);
    const Icon stick = Icon().Disc(kMiddle, 8).Circle(kMiddle, 10.7f, 1.2f);
    const Icon pressedStick = Icon().Disc(kMiddle, 8).Polygon({{8.5f, 24}, {15.5f, 24}, {12, 20.8f}});
    return {.startButton = Marked(RoundButton(), kBars),
            .selectButton = Marked(RoundButton(), kDash),
            .leftTrigger = Marked(trigger, kL),
            .rightTrigger = Marked(trigger, kR),
            .leftShoulder = Marked(shoulder, kL),
            .rightShoulder = Marked(shoulder, kR),
            .dpad = Dpad({}),
            .dpadUp = Dpad({0, 1}),
            .dpadDown = Dpad({0, -1}),
            .dpadLeft = Dpad({-1, 0}),
            .dpadRight = Dpad({1, 0}),
            .leftStick = Marked(stick, kL),
            .rightStick = Marked(stick, kR),
            .leftStickPress = Marked(pressedStick, kL),
            .rightStickPress = Marked(pressedStick, kR)};
}

VEXO_GamepadIcons::GamepadIcons WithFaceButtons(Sprite south, Sprite east, Sprite west, Sprite north) {
    // The static keeps the shared pictures from being drawn again for the second kind of pad.
    static const VEXO_GamepadIcons::GamepadIcons common = CommonSymbols();
    VEXO_GamepadIcons::GamepadIcons symbols = common;
    symbols.buttonSouth = std::move(south);
    symbols.buttonEast = std::move(east);
    symbols.buttonWest = std::move(west);
    symbols.buttonNorth = std::move(north);
    return symbols;
}

}  // namespace

const VEXO_GamepadIcons::GamepadIcons& LetteredPadSymbols() {
    static const auto symbols = WithFaceButtons(Marked(RoundButton(), kA), Marked(RoundButton(), kB),
                                                Marked(RoundButton(), kX), Marked(RoundButton(), kY));
    return symbols;
}

const VEXO_GamepadIcons::GamepadIcons& ShapedPadSymbols() {
    static const auto symbols =
        WithFaceButtons(Marked(RoundButton(), kCross), Marked(RoundButton().Circle(kMiddle, 5.2f, 1.8f).CutOut()),
                        Marked(RoundButton(), kSquare), Marked(RoundButton(), kTriangle));
    return symbols;
}

}  // namespace ll::hud
