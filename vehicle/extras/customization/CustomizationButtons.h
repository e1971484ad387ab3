#pragma once

#include "platform/render/Material.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Text;
class VEXO_Customizer;

/// The base of the widgets that work on whichever car is the player's at that moment. Without such a car, its
/// customizer or the manager they need, they do nothing.
class CustomizationWidget : public VEXO_UIComponent {
public:
    VEXO_Customizer* PlayerCustomizer();

    /// As in `PlayerManager(&VEXO_Customizer::PaintManager)`.
    template <class Manager>
    Manager* PlayerManager(Manager* (VEXO_Customizer::*getter)()) {
        VEXO_Customizer* customizer = PlayerCustomizer();
        return customizer ? (customizer->*getter)() : nullptr;
    }
};

class VEXO_UI_Color : public CustomizationWidget {
public:
    enum class PickedColor { Orange, Red, Green, Blue, Black, White, Cyan, Magenta, Pink };

    PickedColor pickedColor = PickedColor::Orange;

    static Color ColorOf(PickedColor picked);
    void OnClick();
};

class VEXO_UI_Spoiler : public CustomizationWidget {
public:
    int index = 0;

    void OnClick();
};

class VEXO_UI_Siren : public CustomizationWidget {
public:
    int index = 0;

    void Upgrade();
};

class VEXO_UI_Wheel : public CustomizationWidget {
public:
    int wheelIndex = 0;

    void OnClick();
};

class VEXO_UI_Decal : public CustomizationWidget {
public:
    int location = 0;  ///< 0 front, 1 back, 2 left, 3 right
    SharedMaterial material;

    void SetLocation(int newLocation) { location = newLocation; }
    void Upgrade();
};

/// Aims every decal button of the scene at one location.
class VEXO_UI_DecalSetLocation : public VEXO_UIComponent {
public:
    int location = 0;

    void SetLocation(int newLocation) { location = newLocation; }
    void Upgrade();
};

class VEXO_UI_Neon : public CustomizationWidget {
public:
    SharedMaterial material;

    void Upgrade();
};

/// Raises one performance level by a step, and prints it.
class VEXO_UI_Upgrade : public CustomizationWidget {
public:
    enum class UpgradeClass { Engine, Handling, Brake, Speed };

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    Ref<Text> levelText;

    /// Nothing when the player's car takes no upgrades.
    std::optional<int> Level();
    void OnClick();

    void OnEnable() override { ShowLevel(); }

private:
    void ShowLevel();
};

class VEXO_UI_DeleteCustomization : public CustomizationWidget {
public:
    void OnClick();
};

}  // namespace ll
