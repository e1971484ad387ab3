#pragma once

#include "platform/render/DrawList.h"
#include "platform/ui/UiRect.h"

namespace ll {

class Camera;

/// The root of a tree of widgets. Later siblings lie on top of earlier ones, and children on top of their parent.
class Canvas : public Painter {
public:
    enum class Space {
        Screen,  ///< covers the screen
        World,   ///< stands at its object's pose, read by someone who looks along +Z; takes no pointers
    };

    /// A screen canvas is scaled so that this just fits, and so is larger in one direction on other shapes of screen.
    static inline const Vec2 kReferenceSize{1280, 720};

    Space space = Space::Screen;
    /// Higher screen canvases lie on top.
    int sortOrder = 0;
    /// Of a world canvas, whose size in units is that of its UiRect. The object's scale multiplies it.
    float metresPerUnit = 0.01f;
    /// Through which the screen positions of a world canvas are found; the main camera when unset.
    Ref<Camera> worldCamera;

    /// Pixels a unit on a screen canvas.
    static float ScreenScale();

    bool PaintsInWorld() const override { return space == Space::World; }
    int PaintOrder() const override { return sortOrder; }
    void Paint(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or locks all the widgets at and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;  ///< 0..1
    bool interactable = true;
    /// Off: pointers pass through.
    bool blocksPointers = true;
    /// How long the widgets take to appear each time they are shown, in unscaled seconds.
    float fadeInSeconds = 0;

    /// `alpha`, less what the fade still holds back.
    float ShownAlpha() const;

    void OnEnable() override;

private:
    double shownAt = 0;
};

/// Makes `root` a screen canvas.
Canvas& AddScreenCanvas(Object& root, int sortOrder = 0);
/// Makes `root` a world canvas of `size` units, centred on it.
Canvas& AddWorldCanvas(Object& root, Vec2 size, float metresPerUnit);

}  // namespace ll
