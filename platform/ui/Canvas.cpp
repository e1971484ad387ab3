/*
 * Paints a tree of widgets by walking it from the canvas down, carrying a Brush with the
 * transform, alpha and highlight gathered so far. While enabled, a canvas is also registered with
 * the PointerRouter. CanvasGroup feeds its fade into the same walk.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/detail/Brush.h"
#include "platform/ui/detail/PointerRouter.h"

namespace ll {
namespace {

constexpr float kHoverHighlight = 0.1f;
constexpr float kPressHighlight = 0.28f;
constexpr float kUnusableAlpha = 0.35f;

float HighlightOf(const Control* control) {
    if (!control || !control->IsInteractable()) return 0;
    return control->IsPressed() ? kPressHighlight : control->IsHovered() ? kHoverHighlight : 0;
}

// The brush is a copy, so changes reach the object's descendants but not its siblings.
void PaintTree(const Object& object, Brush brush) {
    const Control* control = object.Get<Control>();
    // This reads the field and not IsInteractable, so a locked CanvasGroup does not dim its
    // controls. Nested unusable controls multiply: 0.35 * 0.35 = 0.1225.
    if (control && !control->interactable) brush.alpha *= kUnusableAlpha;
    if (const CanvasGroup* group = object.Get<CanvasGroup>()) brush.alpha *= group->ShownAlpha();
    if (brush.alpha <= 0) return;

    if (const UiRect* rect = object.Get<UiRect>()) {
        // The canvas's own object is skipped, because Paint has already set its transform.
        if (!object.Get<Canvas>()) brush.transform = brush.transform * rect->ToParent();
        // Set afresh for each rect, so a label below a hovered button does not light up with it.
        brush.highlight = HighlightOf(control);
        for (const Component* component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component);
            if (graphic && graphic->IsEnabled()) graphic->Paint(brush, rect->LocalRect());
        }
    }
    for (const Object* child : object.Children()) {
        // A nested canvas is left out here, as it paints itself.
        if (child->IsActiveSelf() && !child->Get<Canvas>()) PaintTree(*child, brush);
    }
}

}  // namespace

float Canvas::ScreenScale() {
    // At least one pixel a side, so the scale is never zero. A 1600x720 screen gives min(1.25, 1)
    // = 1.
    const Vec2 scale = glm::max(World::Current().ScreenSize(), 1.0f) / kReferenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::Paint(DrawList& list) {
    const Affine2 toMetres{{metresPerUnit, 0}, {0, metresPerUnit}, {}};
    Brush brush(list, PaintsInWorld() ? metresPerUnit : 0);
    brush.transform = PaintsInWorld() ? toMetres : Owner().Require<UiRect>().ToScreen();
    PaintTree(Owner(), brush);
}

void Canvas::OnEnable() {
    Painter::OnEnable();
    Service<PointerRouter>().Add(*this);
}

void Canvas::OnDisable() {
    Painter::OnDisable();
    Service<PointerRouter>().Remove(*this);
}

float CanvasGroup::ShownAlpha() const {
    // Without a fade the alpha applies at once, and the division below never meets zero.
    if (fadeInSeconds <= 0) return alpha;
    return alpha * SmoothStep(static_cast<float>(Time::UnscaledNow() - shownAt) / fadeInSeconds);
}

void CanvasGroup::OnEnable() {
    // Each enabling restarts the fade.
    shownAt = Time::UnscaledNow();
}

Canvas& AddScreenCanvas(Object& root, int sortOrder) {
    // Paint requires a UiRect on a screen canvas's object.
    root.Add<UiRect>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Canvas& AddWorldCanvas(Object& root, Vec2 size, float metresPerUnit) {
    root.Add<UiRect>().size = size;
    Canvas& canvas = root.Add<Canvas>();
    canvas.space = Canvas::Space::World;
    canvas.metresPerUnit = metresPerUnit;
    return canvas;
}

}  // namespace ll
