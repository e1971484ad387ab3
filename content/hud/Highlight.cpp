/*
 * Adds a rim layer that starts at zero alpha and lets a Highlight switch that alpha with the
 * condition.
 */
#include "content/hud/Highlight.h"

#include "content/hud/Widgets.h"

namespace ll::hud {

void MarkWhen(Object& widget, std::function<bool()> isChosen) {
    Image& rim = AddLayer(widget, "Rim").Add<Image>();
    rim.color = theme::kAccent.WithAlpha(0);
    rim.cornerRadius = theme::kCorner;
    rim.thickness = 2.5f;
    widget.Add<Highlight>(rim, std::move(isChosen));
}

}  // namespace ll::hud
