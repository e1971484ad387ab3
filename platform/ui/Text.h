#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace ll {

/// UTF-8 text in Inter. Setting it only stores it; lines are broken when it is measured or drawn.
class Text : public Graphic {
public:
    /// Which side of the rectangle is taken from the text.
    enum class Fit { None, Width, Height };

    float fontSize = 20;  ///< units
    bool bold = false;
    /// Where in the rectangle the text lies.
    Vec2 alignment = anchor::kCenter;
    /// Breaks lines between words at the rectangle's width. Off: a line that is too long is drawn smaller.
    bool wraps = false;
    /// Wrapped lines are made as even as their number allows, which leaves no word alone on the last one.
    bool balanced = false;
    Fit fit = Fit::None;
    /// Added at each end of a fitted side, which is never shorter than the rectangle's own size unless the text is
    /// empty.
    float fitMargin = 0;
    float letterSpacing = 0;   ///< added after each letter, in font sizes
    float lineSpacing = 1.3f;  ///< in font sizes
    bool evenDigits = false;   ///< all digits equally wide, so that a counter stands still
    Color shadow = kClear;     ///< keeps text readable straight over the world

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText) { text = newText; }

    /// The room the text takes, in units, in a rectangle this wide.
    Vec2 Measure(float width) const;

    void Paint(Brush& brush, const Rect& rect) const override;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  ///< in font sizes
    };
    /// Everything that the lines depend on.
    struct LineKey {
        std::string text;
        float wrapWidth = -1;
        float letterSpacing = 0;
        bool bold = false;
        bool evenDigits = false;
        bool balanced = false;
        bool operator==(const LineKey&) const = default;
    };

    const std::vector<Line>& Lines(float width) const;
    void BreakLines(float wrapWidth) const;
    float AdvanceOf(char32_t letter) const;
    /// Kerning between two letters in a line, in font sizes; none for a letter that starts a line.
    float KernOf(char32_t left, char32_t right) const;
    void PaintLine(Brush& brush, const Line& line, Vec2 pen, float size, Color ink) const;

    std::string text;
    mutable LineKey brokenFor;
    mutable std::vector<Line> lines;
};

}  // namespace ll
