#pragma once

#include <functional>
#include <string>

#include "game/player/weapons/Weapon.h"
#include "platform/core/Object.h"
#include "tests/playtest/robot/Controls.h"
#include "tests/playtest/robot/Senses.h"

namespace ll {

struct RouteRequest;

/// Plays the game in the current world: by touch on a touch device, otherwise by keyboard and mouse. It reads the world
/// to decide, and acts through its Controls alone. Each deed runs the frames it takes; when one returns false,
/// Trouble() says why.
class Robot {
public:
    static constexpr double kFrame = 0.02;
    /// As long as the van's side door takes to swing open or shut, and a little more.
    static constexpr double kDoorSwingSeconds = 1.05;

    Robot();

    bool defendsItself = true;  ///< breaks off a walk to fight whoever attacks
    float cruisingSpeed = 80;   ///< km/h
    /// Runs each frame in the robot's stead, to measure or to watch.
    std::function<void()> runFrame;

    /// The first thing that went wrong.
    const std::string& Trouble() const { return trouble; }
    /// Notes the trouble, lets go of the controls and returns false.
    bool Fail(const std::string& why);
    Controls& GetControls() { return *controls; }
    int Kills() const { return kills; }
    /// How often the van was stuck and had to be put back onto the road.
    int Resets() const { return resets; }

    void Step();
    void Wait(double seconds);
    [[nodiscard]] bool WaitFor(std::string_view what, const std::function<bool()>& isMet, double maxSeconds = 5);
    /// A button of the HUD or the menu, by its name: "Play", "Drop", "Answer1".
    [[nodiscard]] bool Press(std::string_view button);

    // On foot. The van's door and a cupboard's are opened when they are in the way.

    void LookAt(const Point& point);
    [[nodiscard]] bool WalkTo(const Point& place, float within = 0.5f);
    /// Walks up to something that can be taken or used, and points at it.
    [[nodiscard]] bool Approach(Ref<const Object> target);
    /// Fails when the pockets are full.
    [[nodiscard]] bool Take(Ref<const Object> item);
    /// With an item of this kind in the hands, if one is given.
    [[nodiscard]] bool Use(Ref<const Object> target, const ObjectData* with = nullptr);
    /// Counted from 0.
    [[nodiscard]] bool ChooseSlot(int slot);
    /// Brings a carried item of this kind into the hands.
    [[nodiscard]] bool TakeOut(const ObjectData* kind);
    [[nodiscard]] bool ChooseWeapon(WeaponType type);
    /// Goes after the enemy with this weapon until it is dead.
    [[nodiscard]] bool Kill(Ref<const EnemyController> enemy, WeaponType weapon);

    // The van.

    [[nodiscard]] bool SetVanDoor(bool open);
    /// Steps in, shuts the door and takes the seat.
    [[nodiscard]] bool Board();
    /// Follows the road, and leaves the van rolling. Fails when it no longer gets anywhere.
    [[nodiscard]] bool DriveUntil(const std::function<bool()>& isThere);
    /// Follows the road to this z of the world and stops there.
    [[nodiscard]] bool DriveTo(double z);
    [[nodiscard]] bool Stop();
    /// Stops first. The walker then stands in the van, behind the seats.
    [[nodiscard]] bool GetOut();

private:
    enum class Walked { Arrived, Stuck, Interrupted };

    /// One frame's turn; returns the degrees that were missing before it.
    float TurnTowards(const Vec3& direction);
    bool Travel(RouteRequest request);
    Walked Follow(const std::vector<Point>& route, std::size_t& next);
    bool PassVanDoorFor(const Point& place);
    bool PointAt(const Object& target, float reach);
    bool FendOff();
    /// One frame of a fight.
    void Attack(const EnemyController& enemy, WeaponType weapon);

    bool Drive(const std::function<bool()>& isThere, double stopAt);
    void Steer();
    void KeepSpeed(float wanted);
    bool BackOntoRoad();

    std::unique_ptr<Controls> controls;
    std::string trouble;
    int kills = 0;
    int resets = 0;
};

}  // namespace ll
