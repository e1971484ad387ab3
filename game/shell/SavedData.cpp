/*
 * Keeps the sensitivity and the money under fixed keys in the store. Nothing is cached here, so
 * each read asks the store again.
 */
#include "game/shell/SavedData.h"

#include "platform/storage/Store.h"

namespace ll::SavedData {
namespace {

// Renaming a key would leave values already saved under the old one unread.
constexpr std::string_view kSensitivityKey = "ControlSensitivity";
constexpr std::string_view kMoneyKey = "PlayerMoney";
constexpr float kDefaultSensitivity = 0.4f;

}  // namespace

float ControlSensitivity() {
    return Store::GetFloat(kSensitivityKey, kDefaultSensitivity);
}

void SetControlSensitivity(float sensitivity) {
    Store::SetFloat(kSensitivityKey, sensitivity);
}

int Money() {
    return Store::GetInt(kMoneyKey);
}

void SetMoney(int money) {
    Store::SetInt(kMoneyKey, money);
}

void DeleteMoney() {
    Store::DeleteKey(kMoneyKey);
}

}  // namespace ll::SavedData
