#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Points out where to go next. It stays upright above its parent however that lies, with an arrow that bobs and a beam
/// that shows the place from afar and over roofs.
class Indicator : public Component {
public:
    float height = 0.4f;  ///< of the arrow's tip above the parent, m
    Ref<Object> arrow;
    Ref<Object> beam;  ///< a sheet that faces the camera, and thins out as the camera comes near

    void OnLateFrame() override;
};

}  // namespace ll
