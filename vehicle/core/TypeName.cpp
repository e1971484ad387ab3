/*
 * Turns the compiler's type name into a bare class name, so `ll::VEXO_Axle` gives `VEXO_Axle`.
 */
#include "vehicle/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace ll {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. On failure it returns null and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t scope = name.rfind(':');
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace ll
