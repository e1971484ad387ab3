#pragma once

#include <memory>
#include <optional>

#include "platform/ui/Graphic.h"

namespace ll {

class Icon;
struct Texture;

using Sprite = std::shared_ptr<const Texture>;

/// A picture, a symbol or a plain shape, tinted by `color`. Shapes and symbols are sharp at any size.
class Image : public Graphic {
public:
    enum class Shape {
        Box,      ///< with rounded corners; shows `sprite` or `icon` in its place when it has one
        Round,    ///< the largest disc that fits, or with `thickness` a ring
        Picture,  ///< only `sprite` or `icon`: nothing while it has neither
    };
    /// The way a box fills. A round shape fills along its arc.
    enum class Fill { Rightward, Upward };

    Shape shape = Shape::Box;
    Sprite sprite;  ///< keeps its proportions
    std::shared_ptr<const Icon> icon;

    float cornerRadius = 0;  ///< units
    float thickness = 0;     ///< above 0, only an outline this wide is drawn, units
    float softness = 0;      ///< how far the edge is blurred, for shadows and glows, units
    /// Makes a box a gradient from `color` at the start of `fill` to this at its end.
    std::optional<Color> endColor;

    float fillAmount = 1;  ///< 0..1
    Fill fill = Fill::Rightward;
    float arcStart = 0;    ///< degrees clockwise from straight up
    float arcSweep = 360;  ///< degrees; negative runs anticlockwise

    void Paint(Brush& brush, const Rect& rect) const override;
};

}  // namespace ll
