/*
 * Assembles audio components in a scene from the clips of this namespace. GameSounds returns a
 * named template whose function adds one SoundManager, fills its clip lists, gives it a set of
 * sources and hangs a looping wind on a child object. AddFlatSource is the base for the sources
 * made here, and AddPositionalSource turns such a source into one placed in space.
 */
#include "content/sounds/SoundRigs.h"

#include "content/sounds/Sounds.h"
#include "game/shell/SoundManager.h"
#include "platform/audio/AudioSource.h"

namespace ll::sounds {
namespace {

void SetClipLists(SoundManager& manager) {
    manager.grassStepClips = GrassSteps();
    manager.woodStepClips = WoodSteps();
    manager.concreteStepClips = ConcreteSteps();
    manager.grassLandedClip = GrassLanding();
    manager.woodLandedClip = WoodLanding();
    manager.concreteLandedClip = ConcreteLanding();
    manager.punchClips = Punches();
}

void AddSources(SoundManager& manager, Object& root) {
    // Each call puts one more AudioSource on the same root, so each sound keeps its own clip and
    // volume. A call without a clip leaves it null, and one has to be assigned before that source
    // has anything to play.
    const auto source = [&root](AudioClipPtr clip = nullptr, float volume = 1) -> AudioSource& {
        return AddFlatSource(root, std::move(clip), volume);
    };
    manager.buttonClick = source(ButtonClick());
    manager.walkSound = source(nullptr, 0.75f);
    manager.sprintSound = source();
    manager.fillFuel = source(PourFuel());
    manager.jumpSound = source(Jump());
    manager.landedSound = source();
    manager.openCarDoorSound = source(CarDoorOpen());
    manager.closeCarDoorSound = source(CarDoorClose());
    manager.throwSound = source(Throw());
    manager.grabSound = source(Grab());
    manager.moneySound = source(Money());
    manager.missionStart = source(MissionStart());
    manager.missionFinish = source(MissionFinish());
    manager.drawerOpen = source(DrawerOpen());
    manager.drawerClose = source(DrawerClose());
    manager.shelfOpen = source(ShelfOpen());
    manager.shelfClose = source(ShelfClose());
    manager.uniqueSoundOpen = source();
    manager.uniqueSoundClose = source();
    manager.weaponShot = source();
    manager.weaponReload = source();
    manager.hitEnemy = source();
    manager.punchPlayer = source();
}

}  // namespace

Template<SoundManager> GameSounds() {
    return {"Sound Manager", [](Object& root) {
                // This reference stays in use while many more components are added to the same
                // root, so it relies on Add leaving existing components where they are.
                auto& manager = root.Add<SoundManager>();
                SetClipLists(manager);
                AddSources(manager, root);

                // The manager gets no handle to the wind, which therefore has to start and repeat
                // by itself.
                AudioSource& wind = AddFlatSource(root.AddChild("Wind"), WindAmbience());
                wind.loop = true;
                wind.playOnAwake = true;
            }};
}

// Leaves spatialBlend alone, so the flatness rests on the default of AudioSource.
AudioSource& AddFlatSource(Object& object, AudioClipPtr clip, float volume) {
    auto& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    return source;
}

AudioSource& AddPositionalSource(Object& object, AudioClipPtr clip, float minDistance, float maxDistance) {
    AudioSource& source = AddFlatSource(object, std::move(clip));
    source.spatialBlend = 1;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    // At walking pace the shift would only make music wobble.
    source.dopplerLevel = 0;
    return source;
}

}  // namespace ll::sounds
