#pragma once

#include <vector>

#include "platform/math/RandomSource.h"
#include "platform/render/Listed.h"
#include "platform/render/Material.h"

namespace ll {

/// Sends out sprites along its object's forward axis. A particle's flight is a formula of its age, so only its birth
/// costs anything until it is drawn.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;  ///< particles a second
        int burst = 0;            ///< particles at the moment of Play
    };

    Emission emission;
    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;  ///< s of emitting, when not looping
    int maxParticles = 128;

    // Taken by each particle at its birth.
    float startLifetime = 1;  ///< s
    float startSpeed = 1;     ///< m/s
    float startSize = 1;      ///< times `spriteSize`
    Color startColor = kWhite;
    float variation = 0.3f;     ///< share by which lifetime, speed and size may fall short, 0..1
    float spread = 20;          ///< half the cone, degrees; 180 is every way
    Vec3 offset;                ///< from the object to where particles appear, in its axes
    float radius = 0;           ///< m around that place
    float inheritVelocity = 0;  ///< share of the object's own velocity, 0..1

    // The flight.
    Vec3 acceleration;           ///< in world axes, m/s^2: gravity, lift, wind
    float drag = 0;              ///< 1/s
    float growth = 1;            ///< size at death over size at birth
    float fadeIn = 0.1f;         ///< share of the life; the rest fades out
    Color endTint = kWhite;      ///< multiplies the colour more and more with age
    bool followsObject = false;  ///< particles move with the object, as a muzzle flash does

    // The look.
    float spriteSize = 1;        ///< m across
    float stretch = 0;           ///< s of flight that a sprite is drawn out over, as sparks are
    SharedTexture texture;       ///< null: a soft round spot
    Blend blend = Blend::Alpha;  ///< Alpha takes the daylight's colour, Additive glows

    /// Starts the duration afresh and sends out the burst.
    void Play();
    /// Ends emitting; particles in flight live on.
    void Stop();
    /// From Play until Stop or, when not looping, until the duration is over and the last particle has died.
    bool IsPlaying() const;
    int ParticleCount() const;

    struct Sprite {
        Point position;
        Vec3 velocity;
        float size = 0;
        float roll = 0;  ///< radians
        Color color;
    };
    /// Appends the living particles as they are now.
    void CollectSprites(std::vector<Sprite>& sprites) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Point origin;  ///< in the object's axes while `followsObject`
        Vec3 velocity;
        double birth = 0;
        float lifetime = 0;
        float size = 0;
        float roll = 0;
        Color color;

        bool LivesAt(double time) const { return time < birth + lifetime; }
    };

    Sprite SpriteOf(const Particle& particle, float age) const;
    bool IsWithinDuration() const;
    void Spawn(float age, const Vec3& objectVelocity);

    std::vector<Particle> particles;
    RandomSource random{0};
    bool playing = false;
    double playedAt = 0;
    double lastDeath = 0;
    float owed = 0;  ///< the fraction of a particle carried to the next frame
    Point lastPosition;
    bool hasLastPosition = false;
};

}  // namespace ll
