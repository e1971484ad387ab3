#pragma once

#include "platform/core/Component.h"

namespace ll {

/// The ears: put one on every camera. Of those that are active, the one enabled last hears.
/// While none is, positional sounds are heard from where the last one stood.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ll
