#pragma once

#include <string>

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class CanvasGroup;
class Text;

/// A banner that shows each informer text for a while.
class VEXO_UI_Informer : public VEXO_UIComponent {
public:
    /// The scene's first; null when it has none.
    static VEXO_UI_Informer* Instance();

    Ref<Text> informerText;
    Ref<CanvasGroup> cGroup;  ///< on the banner, which is switched on and off
    float timer = 3;          ///< how long a text stays, s
    float time = 0;           ///< left, s

    void Display(const std::string& text);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static inline Ref<VEXO_UI_Informer> instance;
};

}  // namespace ll
