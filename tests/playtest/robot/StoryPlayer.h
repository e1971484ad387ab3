#pragma once

#include "tests/playtest/robot/Robot.h"

namespace ll {

class Mission;
class WayPiece;

/// Plays the missions as a sensible player would: stops for fuel, first aid and the trader, and takes the valuables
/// that lie where it has stopped anyway.
class StoryPlayer {
public:
    struct Tally {
        int stops = 0;
        int cansPoured = 0;
        int kitsUsed = 0;
        int itemsSold = 0;
    };

    explicit StoryPlayer(Robot& hands) : robot(hands) {}

    /// Plays the current mission to its end.
    [[nodiscard]] bool PlayMission();
    /// Plays until the mission with this id is the current one.
    [[nodiscard]] bool PlayUpTo(int missionID);

    const Tally& GetTally() const { return tally; }

private:
    bool Play(const Mission& mission);
    bool Fetch(const Object& item, const Object& place);
    bool FillCar(const Mission& mission);
    bool FixRadio(const Mission& mission);
    bool TalkToLeader();

    /// Drives on, with every stop that is worth making, until the mission is over.
    bool Journey(const Mission& mission);
    /// The z of the nearest place ahead that is worth a stop.
    std::optional<double> NextStop();
    /// Does all that there is to do around the van.
    bool RunErrands();
    bool RunErrand(const Object& errand);
    bool Collect(const Object& item);
    bool Trade(const Object& trader);
    bool Refuel();
    void Survey();

    Robot& robot;
    Tally tally;
    Ref<const WayPiece> surveyed;
    /// Everything on the road that could be worth a walk.
    std::vector<Ref<const Object>> errands;
};

}  // namespace ll
