/*
 * Turns what a player wants to do into key and mouse events. Walking, held actions and button
 * pushes all pass through one private setter, which keeps the list of keys now down, so a key
 * already down is not pressed again and Rest can release whatever is left. Turning moves the mouse
 * directly and leaves that list alone.
 */
#include "platform/input/Cursor.h"
#include "platform/ui/Hotkey.h"
#include "tests/playtest/robot/Controls.h"
#include "tests/support/TestWidgets.h"

namespace ll {

namespace {

constexpr float kDegreesPerPixel = 0.11f;
/// In the order of Action.
constexpr Key kKeys[]{Key::LeftShift, Key::Space, Key::C, Key::MouseLeft, Key::W, Key::S, Key::Space, Key::A, Key::D};
static_assert(std::size(kKeys) == static_cast<std::size_t>(Action::Count));

class KeyboardControls : public Controls {
public:
    void Turn(Vec2 degrees) override { hands::MoveMouseBy(degrees / kDegreesPerPixel); }

    void Walk(Vec2 direction) override {
        Set(Key::W, direction.y > 0);
        Set(Key::S, direction.y < 0);
        Set(Key::D, direction.x > 0);
        Set(Key::A, direction.x < 0);
    }

    // Jump and Handbrake share Space, and Throttle and Brake share W and S with Walk, so releasing
    // one also releases the other.
    void Hold(Action action, bool held) override { Set(kKeys[static_cast<int>(action)], held); }

    bool Push(const Object& button) override {
        if (Cursor::IsLocked()) {
            const Hotkey* hotkey = button.Get<Hotkey>();
            if (!hotkey) return false;
            pushing = hotkey->key;
        } else {
            if (!hands::CanReach(button)) return false;
            hands::MoveMouseTo(button.Require<UiRect>().ScreenCenter());
            pushing = Key::MouseLeft;
        }
        Set(pushing, true);
        return true;
    }

    // Push has stored the key, so it does not matter if the cursor locks in between. After Rest
    // this does nothing.
    void EndPush() override { Set(pushing, false); }

    void Rest() override {
        while (!down.empty()) Set(down.back(), false);
    }

private:
    void Set(Key key, bool held) {
        if (held == (std::ranges::count(down, key) > 0)) return;
        if (held) {
            down.push_back(key);
            hands::Hold(key);
        } else {
            std::erase(down, key);
            hands::Release(key);
        }
    }

    std::vector<Key> down;
    Key pushing = Key::None;
};

}  // namespace

std::unique_ptr<Controls> KeyboardAndMouse() {
    return std::make_unique<KeyboardControls>();
}

}  // namespace ll
