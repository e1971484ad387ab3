#pragma once

#include "platform/math/Color.h"

/// The one look of every canvas. Lengths are canvas units, 720 to the screen's height.
namespace ll::theme {

inline constexpr Color kAccent = Color::Hex(0xF5B04A);
inline constexpr Color kOnAccent = Color::Hex(0x1E1608);
inline constexpr Color kText = Color::Hex(0xF6F1E7);
inline constexpr Color kDimText = Color::Hex(0xB4B3AE);
inline constexpr Color kDanger = Color::Hex(0xE8604C);
inline constexpr Color kTextShadow = Color::Hex(0x000000, 0.55f);

inline constexpr Color kPanel = Color::Hex(0x12161A, 0.8f);      ///< over the world
inline constexpr Color kWindow = Color::Hex(0x14181D, 0.95f);    ///< where there is something to read and choose
inline constexpr Color kBackdrop = Color::Hex(0x07090B, 0.5f);   ///< dims the world behind a window
inline constexpr Color kRaised = Color::Hex(0x2B3138, 0.95f);    ///< a control on a panel
inline constexpr Color kTouchFace = Color::Hex(0x12161A, 0.5f);  ///< a control straight over the world
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.13f);
inline constexpr Color kTrack = Color::Hex(0xFFFFFF, 0.16f);

inline constexpr float kMargin = 20;  ///< from the screen's edge
inline constexpr float kPadding = 24;
inline constexpr float kGap = 10;
inline constexpr float kCorner = 12;
/// The least height of anything a finger has to hit: over 9 % of the screen.
inline constexpr float kTouchTarget = 66;
inline constexpr float kStatusHeight = 46;  ///< of the gauges along the top
inline constexpr float kFadeSeconds = 0.14f;

struct TextStyle {
    float size = 20;
    bool bold = false;
    Color color = kText;
    float letterSpacing = 0;  ///< in font sizes

    constexpr TextStyle In(Color other) const { return {size, bold, other, letterSpacing}; }
    constexpr TextStyle Sized(float other) const { return {other, bold, color, letterSpacing}; }
};

inline constexpr TextStyle kTitle{44, true};
inline constexpr TextStyle kHeading{27, true};
inline constexpr TextStyle kStrong{20, true};
inline constexpr TextStyle kBody{20};
inline constexpr TextStyle kNote{16, false, kDimText};
/// For a word or two in capitals.
inline constexpr TextStyle kCaption{14, true, kAccent, 0.12f};

/// The sort orders of the canvases, from the bottom.
inline constexpr int kOverWorldOrder = -10;  ///< below every control and panel
inline constexpr int kTouchControlsOrder = 0;
inline constexpr int kHudOrder = 10;
inline constexpr int kPanelsOrder = 20;
inline constexpr int kWindowsOrder = 30;

}  // namespace ll::theme
