/*
 * Builds a two-column readout of empty labels and stores each one in a field of the VEXO_Telemetry
 * component on the same root. Each Column keeps its own position and moves it down with every
 * label, so the order of the calls in Build is the layout from top to bottom.
 */
#include "content/hud/TelemetryPanel.h"

#include "content/hud/Widgets.h"
#include "platform/ui/Canvas.h"
#include "vehicle/extras/stations/VEXO_Telemetry.h"

namespace ll::hud {
namespace {

constexpr float kLineHeight = 14;
constexpr float kColumnWidth = 150;
constexpr float kInset = 12;
// Has to cover the taller column. Both now take 29.5 lines: 5 for the first block, 5 for the
// pedals, half a line between them, and twice 9.5 for the wheels.
constexpr int kLines = 30;
constexpr int kWheels = 4;
/// Leaves the corner to the launcher's back button.
constexpr float kTop = 84;

/// Hands out the lines of one column, from the top.
class Column {
public:
    Column(Object& holder, int index) : panel(holder), x(kInset + static_cast<float>(index) * kColumnWidth) {}

    // Takes the addresses of the component's fields so that it can write the new labels into them.
    void Add(std::initializer_list<Ref<Text>*> labels, const theme::TextStyle& style = theme::kBody) {
        for (Ref<Text>* label : labels) {
            *label =
                AddLabel(panel, "", {anchor::kTopLeft, {x, -y}, {kColumnWidth - 6, kLineHeight}}, style.Sized(11.5f));
            (*label)->evenDigits = true;
            y += kLineHeight;
        }
    }

    void Skip() { y += kLineHeight / 2; }

private:
    Object& panel;
    float x;
    float y = kInset;
};

void Build(Object& root) {
    AddScreenCanvas(root, theme::kHudOrder);
    const Vec2 size = Vec2{2 * kColumnWidth, kLines * kLineHeight} + 2 * kInset;
    Object& panel = AddGroup(root, "Readings", {anchor::kTopLeft, {theme::kMargin, -kTop}, size});
    AddSurface(panel);

    auto& readings = root.Add<VEXO_Telemetry>();
    std::array columns{Column(panel, 0), Column(panel, 1)};
    // Bound by reference, so `left` and `right` move the same positions that the loops over
    // `columns` go on from.
    auto& [left, right] = columns;
    left.Add({&readings.physicalSpeed}, theme::kStrong.In(theme::kAccent));
    left.Add({&readings.wheelSpeed, &readings.engineRPM, &readings.finalTorque, &readings.gear});
    right.Add({&readings.controllable}, theme::kStrong.In(theme::kAccent));
    right.Add({&readings.ABS, &readings.ESP, &readings.TCS});
    // The right block has four labels against five on the left. Two half lines make up the
    // difference and keep the rows below level.
    for (int half = 0; half < 2; ++half) right.Skip();

    for (Column& column : columns) column.Skip();
    left.Add({&readings.throttle_P, &readings.steer_P, &readings.brake_P, &readings.handbrake_P, &readings.clutch_P});
    right.Add({&readings.throttle_V, &readings.steer_V, &readings.brake_V, &readings.handbrake_V, &readings.clutch_V});

    for (int wheel = 0; wheel < kWheels; ++wheel) {
        // The row is filled within this pass and not kept, since adding the next entry may move
        // the earlier ones.
        VEXO_Telemetry::WheelInfo& row = readings.wheelInfos.emplace_back();
        // Wheels 0 and 2 go to the left column, 1 and 3 to the right.
        Column& column = columns[wheel % 2];
        column.Skip();
        column.Add({&row.wheelName}, theme::kStrong.In(theme::kAccent));
        column.Add({&row.RPM_Wheel, &row.Torque_Wheel, &row.Brake_Wheel, &row.Force_Wheel, &row.Angle_Wheel,
                    &row.Sideways_Wheel, &row.Forward_Wheel, &row.GroundHit_Wheel});
    }
}

}  // namespace

Template<> TelemetryPanel() {
    return {"Telemetry", &Build};
}

}  // namespace ll::hud
