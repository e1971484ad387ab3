#pragma once

#include <string>

namespace ll {

/// A kind of item. Each kind exists once, for the whole run of the program, and is passed around by its address.
struct ObjectData {
    std::string uniqueName;
    std::string displayedName;  ///< shown while the item is pointed at

    const std::string& UniqueName() const { return uniqueName; }
    const std::string& Name() const { return displayedName; }
};

}  // namespace ll
