/*
 * Works out the size, place and screen transform of widgets from their anchors, their parents and
 * any Stack, Text or Canvas beside them. Extent gives the length along one axis and may ask the
 * parent or the children; ToParent places the rectangle by it, and ToScreen chains those
 * transforms up to the canvas. Enabling and disabling a rectangle tells the PointerRouter.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/detail/PointerRouter.h"

namespace ll {
namespace {

// On a canvas in the world, ToScreen stops at canvas units, which still have to become metres, a
// world point and then a pixel. Without a camera the result is the zero point.
Vec2 PixelOf(const UiRect& rect, Vec2 localPoint) {
    const Vec2 onCanvas = rect.ToScreen()(localPoint);
    const Canvas* canvas = rect.GetCanvas();
    if (!canvas || !canvas->PaintsInWorld()) return onCanvas;
    const Camera* camera = canvas->worldCamera ? canvas->worldCamera.Get() : Camera::Main();
    if (!camera) return {};
    return camera->WorldToScreen(canvas->Owner().TransformPoint(Vec3(onCanvas * canvas->metresPerUnit, 0)));
}

}  // namespace

Affine2 Affine2::operator*(const Affine2& inner) const {
    // Directions are turned without the origin being added; only the inner origin is mapped as a
    // point.
    const auto turned = [this](Vec2 way) { return xAxis * way.x + yAxis * way.y; };
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

Affine2 Affine2::Inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A widget scaled to 0 along an axis has no inverse; it gets the default transform.
    if (area == 0) return {};
    Affine2 inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // Works because the inverse's own origin is still zero at this point.
    inverse.origin = -inverse(origin);
    return inverse;
}

UiRect& UiRect::Pin(Vec2 place, Vec2 offset, Vec2 newSize) {
    // One point serves as anchor and pivot: a place of (1, 1) puts the widget's top right corner
    // at the parent's, moved by `offset`.
    anchorMin = anchorMax = pivot = place;
    position = offset;
    size = newSize;
    return *this;
}

UiRect& UiRect::Stretch(Vec2 margin) {
    return Stretch(anchor::kBottomLeft, anchor::kTopRight, margin);
}

UiRect& UiRect::Stretch(Vec2 from, Vec2 to, Vec2 margin) {
    anchorMin = from;
    anchorMax = to;
    pivot = anchor::kCenter;
    position = {};
    // The size is added to the span between the anchors: a margin of 10 in a span of 200 leaves
    // 180.
    size = -2.0f * margin;
    return *this;
}

// The first rule that applies decides: a canvas, a stack that fits its content, a text fitted
// along this axis, then the anchors.
float UiRect::Extent(int axis) const {
    if (const Canvas* canvas = Owner().Get<Canvas>()) {
        return canvas->PaintsInWorld() ? size[axis] : World::Current().ScreenSize()[axis] / Canvas::ScreenScale();
    }
    if (const Stack* stack = Owner().Get<Stack>(); stack && stack->fitsContent && stack->Axis() == axis) {
        return stack->ContentLength();
    }
    if (const Text* text = Owner().Get<Text>();
        text && text->fit == (axis == 0 ? Text::Fit::Width : Text::Fit::Height)) {
        if (text->GetText().empty()) return 0;
        // Fitting the height needs the width first. That cannot loop back here, as a text fits
        // only one axis; the width fit passes 0 because it never wraps.
        return std::max(size[axis], text->Measure(axis == 0 ? 0 : Extent(0))[axis] + 2 * text->fitMargin);
    }
    const float share = anchorMax[axis] - anchorMin[axis];
    // With equal anchors the parent's size has no influence, so the parent is not looked up.
    const UiRect* parent = share == 0 ? nullptr : ParentRect();
    if (!parent) return size[axis];
    const Stack* line = parent->Owner().Get<Stack>();
    // Along a stack's line the child uses its own size alone. The stack may take its length from
    // its children, and asking it back would recurse without end.
    return line && line->Axis() == axis ? size[axis] : size[axis] + share * parent->Extent(axis);
}

Rect UiRect::LocalRect() const {
    const Vec2 extent = Size();
    // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Affine2 UiRect::ToParent() const {
    const Vec3 right = Owner().LocalRotation() * kRight;
    const Vec3 up = Owner().LocalRotation() * kUp;
    const Vec3& scale = Owner().LocalScale();
    // Dropping z flattens the turned axes onto the parent's plane, so a widget turned about its
    // upright axis gets narrower.
    Affine2 toParent{Vec2(right) * scale.x, Vec2(up) * scale.y, position};

    const UiRect* parent = ParentRect();
    if (!parent) return toParent;
    const Rect room = parent->LocalRect();
    // Starts from the point between the anchors that the pivot picks; `position` is the offset
    // from there.
    toParent.origin += room.min + room.Size() * glm::mix(anchorMin, anchorMax, pivot);
    if (const Stack* line = parent->Owner().Get<Stack>()) {
        const int axis = line->Axis();
        // Replaces anchors and position along the line. PlaceOf gives the child's lower edge, and
        // the last term moves on to its pivot.
        toParent.origin[axis] = room.min[axis] + line->PlaceOf(*this) + pivot[axis] * Extent(axis);
    }
    return toParent;
}

Affine2 UiRect::ToScreen() const {
    if (const Canvas* canvas = Owner().Get<Canvas>()) {
        if (canvas->PaintsInWorld()) return {};
        const float scale = Canvas::ScreenScale();
        // Scales units to pixels and puts the canvas's local origin at its pivot's share of the
        // screen.
        return {{scale, 0}, {0, scale}, World::Current().ScreenSize() * pivot};
    }
    const UiRect* parent = ParentRect();
    return parent ? parent->ToScreen() * ToParent() : ToParent();
}

Vec2 UiRect::ScreenCenter() const {
    return PixelOf(*this, LocalRect().Center());
}

Rect UiRect::ScreenBounds() const {
    const Rect local = LocalRect();
    const Vec2 first = PixelOf(*this, local.min);
    Rect bounds{first, first};
    // All four corners are needed, since a turned widget or a camera's view can make any of them
    // the outermost.
    for (const Vec2& corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 pixel = PixelOf(*this, corner);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

Canvas* UiRect::GetCanvas() const {
    // Finds the canvas even while it or an object on the way to it is inactive.
    return Owner().GetInParents<Canvas>(Inactive::Include);
}

void UiRect::OnEnable() {
    Service<PointerRouter>().OnWidgetShown();
}

void UiRect::OnDisable() {
    Service<PointerRouter>().OnWidgetHidden(Owner());
}

const UiRect* UiRect::ParentRect() const {
    const Object* parent = Owner().Parent();
    // Takes the nearest ancestor that has a rectangle. Objects without one in between are skipped,
    // along with their rotation and scale.
    return parent ? parent->GetInParents<UiRect>(Inactive::Include) : nullptr;
}

UiRect& AddWidget(Object& parent, std::string name, Vec2 place, Vec2 offset, Vec2 size) {
    return parent.AddChild(std::move(name)).Add<UiRect>().Pin(place, offset, size);
}

UiRect& AddStretchedWidget(Object& parent, std::string name, Vec2 margin) {
    return parent.AddChild(std::move(name)).Add<UiRect>().Stretch(margin);
}

}  // namespace ll
