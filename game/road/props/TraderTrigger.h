#pragma once

#include "game/player/ObjectForUse.h"

namespace ll {

/// The trader: using him opens the trade panel, and he cannot be looked at until that closes.
class TraderTrigger : public ObjectForUse {
public:
    std::string_view Prompt() const override { return "Trade"; }
    void UseObject() override;
    void ActiveCollider();
    void DeactiveCollider();

    void OnStart() override;

private:
    Ref<Collider> col;
};

}  // namespace ll
