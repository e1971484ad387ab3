#pragma once

namespace ll {

/// What weapons can hurt.
class IDamageable {
public:
    virtual void TakeDamage(int damage) = 0;

protected:
    ~IDamageable() = default;
};

}  // namespace ll
