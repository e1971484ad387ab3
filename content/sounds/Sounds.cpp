/*
 * Joins the clips of the sound groups into one flat list and passes it to the audio layer to be
 * prepared. The order of the add calls is the order of the list, so moving a line changes what is
 * asked for first.
 */
#include "content/sounds/Sounds.h"

#include "platform/audio/Audio.h"

namespace ll::sounds {

AudioClips All() {
    AudioClips all;
    // Takes groups, so single clips need a pair of braces of their own to form one, while
    // functions that return several clips go in as they are.
    const auto add = [&all](std::initializer_list<AudioClips> groups) {
        for (const AudioClips& group : groups) all.insert(all.end(), group.begin(), group.end());
    };
    add({{ButtonClick(), SliderTick(), MenuTheme(), WindAmbience(), MissionStart(), MissionFinish(), Money()}});
    add({GrassSteps(), WoodSteps(), ConcreteSteps(), {GrassLanding(), WoodLanding(), ConcreteLanding(), Jump()}});
    add({{Grab(), Throw(), ItemThud(), ItemClank(), PourFuel(), CeilingFan()},
         {CarDoorOpen(), CarDoorClose(), MetalDoorOpen(), MetalDoorClose(), GateOpen()},
         {DrawerOpen(), DrawerClose(), ShelfOpen(), ShelfClose()},
         Murmurs()});
    add({{EngineIdleOn(), EngineLowOn(), EngineMedOn(), EngineHighOn()},
         {EngineIdleOff(), EngineLowOff(), EngineMedOff(), EngineHighOff()},
         {EngineStart(), Turbo(), Nos(), ReverseWhine(), CarWind(), BrakeSqueal(), SuspensionBump(), Indicator()},
         {SkidAsphalt(), SkidGrass(), SkidGravel(), FlatTyre(), TyreDeflate(), TyreInflate()}});
    add({{EngineQuickStart()}, GearChanges(), Crashes(), ExhaustPops(), BlowOffs()});
    add({{ColtShot(), ColtReload(), MacheteSwing(), MacheteHit()}, Punches(), EnemySteps()});
    // The voices are listed by hand: a new Voice has to be added here to get its cries prepared.
    for (const Voice voice : {Voice::Deep, Voice::Hoarse, Voice::Shrill}) {
        add({EnemyAttackCries(voice), EnemyHitCries(voice), EnemyDeathCries(voice)});
    }
    add({RadioSearches(), {RadioStatic(), Broadcast()}, RadioTunes()});
    return all;
}

void PrepareAll() {
    Audio::Prepare(All());
}

}  // namespace ll::sounds
