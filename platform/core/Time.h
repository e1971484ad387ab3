#pragma once

#include <cstdint>

/// The world's clock, in seconds. Plain names are scaled time, which stands still at scale 0.
namespace ll::Time {

/// The length of this frame; inside a physics step, the length of the step.
float Delta();
float UnscaledDelta();
/// Inside a physics step, the time of that step.
double Now();
double UnscaledNow();
std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);

/// 0.02 until it is changed.
float StepSize();
void SetStepSize(float seconds);
/// How far this frame lies past the last step, in steps (0..1): the weight for drawing between two steps.
float StepBlend();

/// The most frames a second that a window draws; 0 for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace ll::Time
