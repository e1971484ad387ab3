#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input/InputActionAsset.h"
#include "platform/input/detail/Device.h"
#include "platform/input/detail/Processors.h"

namespace ll {

/// One action's bindings, parsed and tied to the controls of the devices that are connected now.
class ResolvedBindings {
public:
    ResolvedBindings(const InputAction::Definition& action, const InputActionAsset& asset);

    /// The largest value of any binding with an actuated control; zero when there is none.
    Vec2 Read() const;
    /// Whether the action goes by presses and releases rather than by changes of its value.
    bool IsPressLike() const { return pressLike; }

private:
    /// The controls that one path names: one a matching device.
    struct Source {
        std::vector<std::pair<std::shared_ptr<const Device>, int>> controls;
        std::vector<Processor> processors;

        /// None while all of them are at zero.
        std::optional<Vec2> Read() const;
    };

    struct Binding {
        enum class Kind { Plain, Axis, Vector };
        /// A plain binding uses the first; an axis uses the first two.
        enum Part { kNegative, kPositive, kDown, kUp, kPartCount };

        Kind kind = Kind::Plain;
        float minValue = -1;
        float maxValue = 1;
        std::array<Source, kPartCount> parts;
        std::vector<Processor> processors;

        std::optional<Vec2> Read() const;
    };

    static Source ResolveSource(const InputBinding& binding, const InputActionAsset& asset);
    void AddComposite(const InputBinding& head);
    void AddPart(const InputBinding& part, const InputActionAsset& asset);

    std::vector<Binding> bindings;
    std::vector<Processor> actionProcessors;
    bool pressLike = false;
};

}  // namespace ll
