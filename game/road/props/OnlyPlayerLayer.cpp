/*
 * Looks the layer up by name at the start and applies it 0.1 s later.
 */
#include "game/road/props/OnlyPlayerLayer.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace ll {

void OnlyPlayerLayer::OnStart() {
    constexpr float kDelay = 0.1f;
    // Resolved once: a name changed afterwards does not alter the layer.
    playerLayer = Layer::Find(playerLayerName);
    CallAfter(kDelay, [this] { ChangeLayer(); });
}

void OnlyPlayerLayer::ChangeLayer() {
    if (playerLayer) {
        Owner().SetLayer(*playerLayer);
    } else {
        Log::Error("Layer '{}' not found. Please add it to the project settings.", playerLayerName);
    }
}

}  // namespace ll
