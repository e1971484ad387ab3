#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

/// Settings assets by name. Content registers them; each is made at its first load and lasts as long as the world.
namespace ll::Resources {

void RegisterUntyped(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> LoadUntyped(std::string_view name, const std::type_info& type);

/// `Resources::Register("VEXO_Settings", &VehicleSettings)`, where the maker returns the asset by value.
/// Registering a name again replaces it.
template <class Make>
void Register(std::string name, Make make) {
    using T = decltype(make());
    RegisterUntyped(std::move(name), typeid(T), [make] { return std::shared_ptr<T>(new T(make())); });
}

/// Null when no T has this name.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadUntyped(name, typeid(T)));
}

}  // namespace ll::Resources
