#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace ll::hud {

/// Shows a graphic only while a condition holds.
class Highlight : public Component {
public:
    Highlight(Graphic& shownGraphic, std::function<bool()> condition)
        : graphic(shownGraphic), holds(std::move(condition)) {}

    void OnLateFrame() override { graphic->color.a = holds() ? 1 : 0; }

private:
    Ref<Graphic> graphic;
    std::function<bool()> holds;
};

/// Rims a widget in the accent colour while it is the chosen one.
void MarkWhen(Object& widget, std::function<bool()> isChosen);

}  // namespace ll::hud
