#pragma once

#include <string>
#include <typeinfo>

namespace ll {

/// A class's name as it is written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace ll
