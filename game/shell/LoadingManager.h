#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace ll {

class Slider;
struct LoadOperation;

/// Loads a scene from the menu behind a progress bar. The first instance wins.
class LoadingManager : public Component {
public:
    static inline Ref<LoadingManager> Instance;

    Ref<Object> loadingPanel;
    Ref<Slider> loadingSlider;  ///< 0..1

    void LoadScene(int sceneIndex);

    void OnCreate() override;

private:
    Routine AsyncLoad(int sceneIndex);

    std::shared_ptr<const LoadOperation> loading;
};

}  // namespace ll
