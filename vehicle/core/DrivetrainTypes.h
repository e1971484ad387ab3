#pragma once

namespace ll {

enum class TransmissionType { Manual, Automatic, Automatic_DNRP };

/// The selector of an Automatic_DNRP gearbox.
enum class SemiAutomaticDNRPGear { D, N, R, P };

enum class GearState { Park, InReverseGear, Neutral, InForwardGear };

enum class DifferentialType { Open, Limited, FullLocked, Direct };

}  // namespace ll
