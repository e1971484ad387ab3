/*
 * Holds the story's words as plain data, apart from the code that uses them. StoryBuilder reads a
 * row of the mission table for each mission it adds, Epilogue shows the ending, and the town's
 * conversation is built from the leader's lines. Position carries meaning here, so the order of
 * rows and lines is part of the behaviour.
 */
#include "content/story/Script.h"

namespace ll::story {

// Indexed by MissionId, so rows must keep the enum's order: kFillCar is 2 and gets "Four Litres"
// with a reward of 20. A surplus row does not compile, but a missing one does and leaves null
// pointers in the last entry.
const std::array<MissionText, kMissionCount> kMissionTexts{{
    {"Dad's Key", "He won't be needing it. Take the van's key from the crate, where the light is.", 10},
    {"Signs of Life",
     "Flat battery, dry tank. Fetch the battery from the workbench: it goes in the tray behind the van's right front "
     "wheel.",
     15},
    {"Four Litres",
     "Two cans are all that's left. Pour them, the marked one first, into the filler on the van's right, between the "
     "side door and the back wheel.",
     20},
    {"Packed Lunch",
     "Fetch the food from beside the porch. Open the side door on the van's right and put it on the table.", 15},
    {"Something Sharp", "Take the machete from the chopping block. It isn't for firewood any more.", 20},
    {"Something Louder", "Take Dad's old Colt revolver from the picnic table at the back.", 25},
    {"Nothing to Stay For",
     "Step in through the side door on the van's right and take the driver's seat. Don't bother locking up.", 30},
    {"Drive, and Mind the Fuel", "", 100},
    {"Dead Air",
     "The radio needs a transistor. Drive on until a beam of light stands over a house, and search it, cupboards "
     "too.",
     100},
    {"Anyone Out There", "Pick the transistor from your pockets and fit it to the radio in the van's dashboard.", 75},
    {"The Voice Said North",
     "Half a sentence, on a loop: Hope Wells, water for all. Keep driving. Look for fuel cans by the traders' stalls "
     "and in houses.",
     200},
    {"Ask the Mayor", "The way on is barred. Get out and talk to the mayor, by the far gate.", 150},
    {"The Last Litre", "The gate is open. Take what fuel you can find and drive out into the desert.", 500},
}};

// Goes into missionValues2 of the revolver mission, beside the table's own hint.
const char* const kFirstAidHint =
    "That's the Colt. Digging Dad's grave took it out of you: use the first-aid kit beside it.";

const Ending kEnding = {
    "The End",
    {"Behind you, Hope Wells shuts its gate.", "Ahead: the sea, or nothing. Nobody has come back to say which."},
    {"The Road North", "The story is over; the road isn't. Drive on for as long as the fuel lasts.", 0},
};

// The order is the order of the talk, as AddConversation makes one dialogue item per entry. The
// flag on the fourth entry gives that item the controller that holds the barrier; the entry after
// it is spoken with the flag back at false.
std::vector<Line> LeaderLines() {
    return {
        {"I know that van. I don't know you. Where's the old man?",
         {"In the yard. I dug it myself.", "He's retired. Thoroughly."}},
        {"I'm sorry. He owed me forty litres and I liked him anyway. I suppose you heard the broadcast.",
         {"It said you had water.", "Half of it. It was the best offer I had."}},
        {"That's an old tape. We can't find the switch. The well gave out in spring, and everyone with wheels went "
         "over "
         "the desert to look for the sea.",
         {"Did they find it?", "Did anyone come back?"}},
        {"Nobody came back, so it's either very good or very bad. I can open the gate, if you'll go and see which.",
         {"Open it. I'll send word.", "I've come this far on less."},
         true},
        {"Take the can by the road, if you haven't already. Call it forty-two litres he owes me.", {"I'll tell him."}},
    };
}

}  // namespace ll::story
