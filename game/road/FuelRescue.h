#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

class House;

/// Keeps an empty tank from ending the trip. Houses hold a canister only if the tank was low when the road switched
/// them on, so a van that burns its last drop beside houses that were switched on earlier, or left shut, would stand
/// there for good. When the engine dies of thirst and no canister lies on the road or in the player's hands, the
/// nearest house gets one. A house left shut is opened only while the camera looks away from it, so that no ruin
/// turns into a house in sight. A player who walks off to look for fuel would not know which house to search, so the
/// canister is pointed out.
class FuelRescue : public Component {
public:
    /// Marks the canister given, so that it is seen from afar.
    std::function<void(Object& canister)> pointOut;

    void OnFrame() override;

private:
    static bool IsAnyCanisterAbout();
    /// The nearest house that may take a canister now, or null.
    static House* ChooseHouse(const Point& van);
    void PointOutCanister(const House& house) const;

    bool wasBurning = false;
    bool isWaiting = false;  ///< the tank ran dry and no canister has been found or given since
};

}  // namespace ll
