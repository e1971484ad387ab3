#pragma once

#include "content/kit/Model.h"
#include "platform/render/Texture.h"

namespace ll::kit {

struct IconView {
    /// Turns the model before it is seen along +Z. The default shows its front (+Z), a side and its top.
    Quat rotation = Euler(-22, 0, 0) * Yaw(145);
    int size = 128;  ///< pixels each way
};

/// A lit, smooth-edged picture of the model that fills a transparent square. Needs no graphics device.
SharedTexture DrawIcon(const Model& model, const IconView& view = {});

}  // namespace ll::kit
