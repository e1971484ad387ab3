#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

class PickableObject;
struct ObjectData;

/// Something the walker uses where it stands. It needs a collider on its own object, and an outline there to light up.
class ObjectForUse : public Component {
public:
    std::vector<const ObjectData*> datasMayUsed;  ///< the kinds in the hands that make it usable
    bool isUseWithoutItem = false;                ///< usable whatever the hands hold
    bool isChangeItem = false;                    ///< a use is also a use of the held item
    bool isHighLight = true;

    bool IsHighLight() const { return isHighLight; }

    /// What the use button says.
    virtual std::string_view Prompt() const { return "Use"; }
    virtual void UseObject();
    /// While it is looked at: offers the use button if the hands qualify, and withdraws it if not.
    void CheckUsability();

private:
    bool AcceptsHands();
    void UseIfAccepted();

    Ref<PickableObject> itemInHand;
};

}  // namespace ll
