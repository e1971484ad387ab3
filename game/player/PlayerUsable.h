#pragma once

#include "game/player/Highlight.h"

namespace ll {

class Camera;
class ObjectForUse;

/// Finds the usable object in the middle of the view and offers it on the use button.
class PlayerUsable : public Component {
public:
    float vievDistance = 2;  ///< m
    Ref<Camera> cam;

    ObjectForUse* UsableObject() const { return usableObject; }

    void InteractViev();
    Object* Raycast() const;

    void OnFrame() override { InteractViev(); }
    void OnDisable() override { LookAtNothing(); }

private:
    void HighLightObrect();
    void ResetHighLight() { highlight.Clear(); }
    void LookAtNothing();

    Ref<ObjectForUse> usableObject;
    Highlight highlight;
};

}  // namespace ll
