// A program of its own, because it replaces the global operator new in order to count its calls.

#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "content/vehicles/Cars.h"
#include "tests/playtest/TestCars.h"

namespace {

// By thread: allocations that other threads make are not counted.
thread_local std::size_t allocations = 0;

}  // namespace

// The throwing form below calls this one, so a request counts once whichever form it takes. The
// memory comes from malloc, so both forms of delete must end in free.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace ll {
namespace {

TEST(Cars, AllocateNothingWhileTheyCruise) {
    for (const auto& model : {vehicles::Saloon(), vehicles::Camper()}) {
        TestCars world;
        VEXO_CarController& car = model.Instantiate();
        world.RunFrames(5);
        TestCars::Drive(car, {.throttleInput = 0.3f, .steerInput = 0.2f});
        // The long drive comes before the measurement, so that what is allocated on the way to a
        // steady cruise does not count.
        world.RunSeconds(90);
        ASSERT_GT(car.speed, 40);
        ASSERT_GT(allocations, 0u) << "the count works";

        // The counter is never reset, so the difference over the last 250 frames is what matters.
        const std::size_t before = allocations;
        world.RunSeconds(5);
        EXPECT_EQ(allocations - before, 0u) << model.Name();
    }
}

}  // namespace
}  // namespace ll
