#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace ll {

class Image;
class Text;

/// The death screen: fades to dark, then shows the distance and offers a restart.
class CloseEyePanel : public Component {
public:
    float darkSpeed = 1;  ///< share of the remaining light lost a second
    Color startPanelColor = kClear;
    Ref<Text> distanceText;
    Ref<Object> restartButton;

    void ShowDistanceText(int distance);
    void RestartButton();

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine CloseEye();

    Ref<Image> eyeImage;
};

}  // namespace ll
