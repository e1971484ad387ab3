#pragma once

#include "platform/math/Vector.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class CanvasGroup;
class EventTrigger;
class Image;
class UiRect;
struct PointerEvent;

/// A wheel that a finger turns about its centre and that swings back when let go. Its object carries its picture, a
/// CanvasGroup and an EventTrigger.
class VEXO_UI_SteeringWheelController : public VEXO_UIComponent {
public:
    Ref<Image> steeringWheelTexture;
    float input = 0;                              ///< -1..1, in steps of 0.01
    float steeringWheelAngle = 0;                 ///< degrees, positive to the right
    float steeringWheelMaximumsteerAngle = 270;   ///< degrees each way
    float steeringWheelResetPosSpeed = 20;        ///< hundreds of degrees a second
    float steeringWheelCenterDeadZoneRadius = 5;  ///< pixels

    bool IsPressed() const { return steeringWheelPressed; }
    float GetSteeringWheelInput() const;

    void OnCreate() override;
    void OnEnable() override { LetGo(); }
    void OnLateFrame() override;
    void OnDisable() override { LetGo(); }

private:
    void Grab(const PointerEvent& event);
    void LetGo();
    void FollowTouch();
    void SwingBack();
    /// Unsigned, from straight up, 0..180 degrees.
    float TouchAngle() const;

    Ref<UiRect> steeringWheelRect;
    Ref<CanvasGroup> steeringWheelCanvasGroup;
    Ref<EventTrigger> eventTrigger;
    float steeringWheelTempAngle = 0;
    bool steeringWheelPressed = false;
    Vec2 steeringWheelCenter;
    Vec2 steeringWheelTouchPos;
};

}  // namespace ll
