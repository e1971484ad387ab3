#pragma once

namespace ll::detail {

/// Has the world run the simulation from now on.
void ScheduleSimulation();

}  // namespace ll::detail
