#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/Control.h"

namespace ll {

class Text;
class UiRect;

/// One choice out of a list that opens over everything else. Rows are as large as the dropdown itself.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> caption;  ///< shows the choice; the rows take its size and colour
    Color listColor = Color::Hex(0x202020);
    Color chosenColor = Color::Hex(0x505050);
    float cornerRadius = 8;  ///< units

    /// Raised when the choice changes, by the pointer or by code.
    Event<int> onValueChanged;

    int Value() const { return value; }
    /// Clamped to the list.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return list != nullptr; }
    /// A row of the open list; null while it is closed.
    UiRect* Row(int index) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Open();
    void AddRow(Object& sheet, int index, Vec2 size);
    void Close();

    int value = 0;
    Ref<Object> list;
    std::vector<Ref<UiRect>> rows;
};

}  // namespace ll
