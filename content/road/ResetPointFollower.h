#pragma once

#include "platform/core/Component.h"

namespace ll {

class WayPiece;

namespace road {

/// "Back to road" puts the van on the current piece's reset point, and a piece becomes current only when the van
/// drives into its spawn trigger near its far end. Left where the piece was built, the point would lie up to a whole
/// piece behind a van that left the road late on the next one, and a reset would take back half a kilometre of the
/// trip and of the mission's count. So the current piece's point follows the van along the road: it stays on the
/// centre line a few metres short of the furthest place at which the van stood upright on the asphalt.
class ResetPointFollower : public Component {
public:
    void OnFrame() override;

private:
    Ref<WayPiece> piece;  ///< whose point follows
    double reached = 0;   ///< the z of that point
};

}  // namespace road
}  // namespace ll
