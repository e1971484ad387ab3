/*
 * Keeps named makers in one table per world, runs a maker at its first matching load and then
 * hands out the shared result.
 */
#include "platform/core/Resources.h"

#include <map>

#include "platform/core/World.h"

namespace ll {

namespace {

struct Resource {
    const std::type_info* type;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

using ResourceTable = std::map<std::string, Resource, std::less<>>;

}  // namespace

void Resources::RegisterUntyped(std::string name, const std::type_info& type,
                                std::function<std::shared_ptr<void>()> make) {
    // Replacing an entry drops only the table's hold on an asset already made; the next load makes
    // a new one.
    Service<ResourceTable>().insert_or_assign(std::move(name), Resource{&type, std::move(make), nullptr});
}

std::shared_ptr<void> Resources::LoadUntyped(std::string_view name, const std::type_info& type) {
    ResourceTable& table = Service<ResourceTable>();
    const auto found = table.find(name);
    // A name held by another type counts as missing, because Load casts the untyped pointer
    // without a check.
    if (found == table.end() || *found->second.type != type) return nullptr;
    Resource& resource = found->second;
    if (!resource.made) resource.made = resource.make();
    return resource.made;
}

}  // namespace ll
