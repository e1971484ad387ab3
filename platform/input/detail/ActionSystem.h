#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace ll {

class InputActionAsset;
class RebindOperation;

/// Lets every action asset and every running rebind follow the devices, once a frame.
class ActionSystem {
public:
    ActionSystem();

    void Add(InputActionAsset& asset);
    void Add(RebindOperation& rebind);

private:
    void Update();

    std::vector<Ref<InputActionAsset>> assets;
    std::vector<Ref<RebindOperation>> rebinds;
    int devicesVersion = 0;
};

}  // namespace ll
