#pragma once

#include <optional>
#include <string>

#include "game/road/Tags.h"
#include "platform/core/Component.h"
#include "platform/core/Layer.h"

namespace ll {

/// Moves its object, but not the children, to the layer that only the walker meets, shortly after it starts.
class OnlyPlayerLayer : public Component {
public:
    std::string playerLayerName = layers::kOnlyPlayer;

    void ChangeLayer();

    void OnStart() override;

private:
    std::optional<Layer> playerLayer;
};

}  // namespace ll
