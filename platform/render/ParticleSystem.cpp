/*
 * Emits particles and works out their sprites. A particle stores only its launch state, and
 * SpriteOf solves its motion directly for its age, so nothing is stepped from frame to frame. Play
 * emits the burst and OnLateFrame the steady stream, both through Spawn, which reuses the slots of
 * dead particles. `lastDeath` tells when none can be left alive.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll {
namespace {

/// Farther than this in one frame is a jump, and leaves no trail.
constexpr float kLongestMove = 10;

struct EmitterSeeds {
    std::uint64_t last = 0;
};

/// Evenly spread over a cone about +Z.
Vec3 DirectionInCone(RandomSource& random, float halfAngle) {
    // Equal steps in z cover equal areas of a sphere, so a uniform z spreads directions evenly. A
    // half angle of 60 degrees draws z from 0.5 to 1.
    const float z = random.Range(std::cos(halfAngle * kDegToRad), 1.0f);
    const float turn = random.Range(0.0f, kTwoPi);
    // Guards the root against a z that rounding puts just above 1.
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(turn), across * std::sin(turn), z};
}

}  // namespace

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    playing = true;
    playedAt = Time::Now();
    // Forgets the old position, so that a move made while not emitting does not count as speed.
    hasLastPosition = false;
    if (!emission.enabled) return;
    for (int i = 0; i < emission.burst; ++i) Spawn(0, {});
}

void ParticleSystem::Stop() {
    // Ends emission only: living particles stay in the list and CollectSprites still returns them
    // until they die.
    playing = false;
}

bool ParticleSystem::IsPlaying() const {
    return playing && (IsWithinDuration() || Time::Now() < lastDeath);
}

int ParticleSystem::ParticleCount() const {
    const auto lives = [now = Time::Now()](const Particle& particle) { return particle.LivesAt(now); };
    return static_cast<int>(std::ranges::count_if(particles, lives));
}

void ParticleSystem::CollectSprites(std::vector<Sprite>& sprites) const {
    const double now = Time::Now();
    if (now >= lastDeath) return;
    for (const Particle& particle : particles) {
        if (particle.LivesAt(now)) sprites.push_back(SpriteOf(particle, std::max(0.0f, float(now - particle.birth))));
    }
}

ParticleSystem::Sprite ParticleSystem::SpriteOf(const Particle& particle, float age) const {
    // Under linear drag the velocity nears acceleration / drag exponentially.
    const float kept = std::exp(-drag * age);
    // Integrals of the motion: `coasted` is the distance per unit of launch velocity, `pushed` per
    // unit of acceleration. With drag 2 at age 1, `kept` is 0.135, `coasted` 0.432 and `pushed`
    // 0.284. Zero drag needs the plain formulas, as the others would divide by zero.
    const float coasted = drag > 0 ? (1 - kept) / drag : age;
    const float pushed = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const Point origin = followsObject ? Owner().TransformPoint(particle.origin.ToVec3()) : particle.origin;
    const Vec3 velocity = followsObject ? Owner().TransformDirection(particle.velocity) : particle.velocity;

    const float life = age / particle.lifetime;
    // With fadeIn 0.2, a life of 0.1 gives 0.5, and 0.6 passes 0.5 to SmoothStep. A fadeIn of 0
    // never reaches the first division.
    const float opacity = life < fadeIn ? life / fadeIn : SmoothStep((1 - life) / (1 - fadeIn));
    const Color tint = Lerp(kWhite, endTint, life);
    const Color& color = particle.color;
    // `life * (2 - life)` grows fast, then slows: three quarters of the growth is done at half the
    // lifetime.
    return {.position = origin + velocity * coasted + acceleration * pushed,
            .velocity = velocity * kept + acceleration * coasted,
            .size = particle.size * Lerp(1.0f, growth, life * (2 - life)),
            .roll = particle.roll,
            .color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * opacity}};
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    // Must come before Play, whose burst already draws random numbers.
    random = RandomSource(++Service<EmitterSeeds>().last);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    playing = false;
    particles.clear();
    lastDeath = 0;
}

void ParticleSystem::OnLateFrame() {
    if (!playing || !emission.enabled || !IsWithinDuration()) {
        hasLastPosition = false;
        return;
    }
    const float delta = Time::Delta();
    // Without elapsed time there is no speed to divide out; the last position is kept for the next
    // frame that has some.
    if (delta <= 0) return;

    const Vec3 moved = Owner().Position() - lastPosition;
    const Vec3 objectVelocity = hasLastPosition && Length(moved) < kLongestMove ? moved / delta : Vec3{};
    lastPosition = Owner().Position();
    hasLastPosition = true;

    // The fraction carries over: 50 a second over 0.03 s owes 1.5, so one is born and 0.5 stays.
    // The cap bounds the births after a long frame.
    owed = std::min(owed + std::max(0.0f, emission.rateOverTime) * delta, static_cast<float>(maxParticles));
    // Births are spread over the frame, so that a fast emitter leaves an even trail.
    while (owed >= 1) {
        owed -= 1;
        // What is still owed tells how long ago this one was due: 0.5 left at 50 a second makes it
        // 0.01 s old.
        Spawn(std::min(owed / emission.rateOverTime, delta), objectVelocity);
    }
}

bool ParticleSystem::IsWithinDuration() const {
    return looping || Time::Now() - playedAt < duration;
}

void ParticleSystem::Spawn(float age, const Vec3& objectVelocity) {
    const double now = Time::Now();
    auto place = std::ranges::find_if(particles, [now](const Particle& old) { return !old.LivesAt(now); });
    if (place == particles.end()) {
        // When all slots hold living particles, the new one is dropped.
        if (std::ssize(particles) >= maxParticles) return;
        place = particles.emplace(place);
    }

    // Variation only takes away: with 0.2, a draw of 0.5 turns 5 into 4.5.
    const auto varied = [this](float value) { return value * (1 - variation * random.Value()); };
    const Vec3 start = offset + random.InsideUnitSphere() * radius;
    const Vec3 direction = DirectionInCone(random, spread);
    Particle& particle = *place = {.origin = start,
                                   .velocity = direction * varied(startSpeed),
                                   .birth = now - age,
                                   .lifetime = varied(startLifetime),
                                   .size = varied(startSize * spriteSize),
                                   .roll = random.Range(0.0f, kTwoPi),
                                   .color = startColor};
    if (!followsObject) {
        // Puts the birth where the object was `age` seconds ago: at 10 m/s and 0.01 s, 0.1 m back.
        particle.origin = Owner().TransformPoint(start) - objectVelocity * age;
        particle.velocity = Owner().TransformDirection(particle.velocity) + objectVelocity * inheritVelocity;
    }
    // Lifetimes vary, so a later birth may die sooner; hence the maximum.
    lastDeath = std::max(lastDeath, particle.birth + particle.lifetime);
}

}  // namespace ll
