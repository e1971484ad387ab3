#pragma once

#include "content/models/CarBody.h"

/// For a car that AssembleCar has built on `root`.
namespace ll::vehicles {

/// The two dials behind the steering wheel, their lighting and the low beams' tell-tale; the wheel turns too.
void AddInstruments(Object& root, const models::CarBody& body);

/// Somebody at the wheel.
void AddDriver(Object& root, const models::CarBody& body);

}  // namespace ll::vehicles
