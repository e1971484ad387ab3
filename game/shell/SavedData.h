#pragma once

/// The two values that outlast a run. Every call goes straight to the store.
namespace ll::SavedData {

float ControlSensitivity();
void SetControlSensitivity(float sensitivity);

int Money();
void SetMoney(int money);
/// Removes the entry, so that the money counts from 0 again.
void DeleteMoney();

}  // namespace ll::SavedData
