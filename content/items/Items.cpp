/*
 * Keeps one list of everything that can be carried and makes templates, pictures and loot tickets
 * from it. The list is made on the first call to `CarriedKinds` and stays unchanged, so other code
 * may hold pointers into it, and the address of a kind's `ObjectData` serves as its identity.
 * `TemplateOf` turns an entry into a recipe for an object, and `AddCatalogues` registers these for
 * the whole list. The first-aid kit stands apart, as it is not carried.
 */
#include "content/items/Items.h"

#include "content/items/ItemBody.h"
#include "content/kit/Icon.h"
#include "content/kit/Palette.h"
#include "content/models/Items.h"
#include "content/story/Indicators.h"
#include "game/player/inventory/ItemsSpriteHolder.h"
#include "game/player/items/Items.h"
#include "game/player/items/ItemsHolder.h"
#include "game/story/missions/MissionFixRadio.h"
#include "game/story/missions/MissionGrabSupplies.h"
#include "game/story/missions/MissionInsertAccumulator.h"
#include "platform/render/ParticleSystem.h"

namespace ll::items {

namespace {

/// Small valuables are larger than life, or nobody would find them.
constexpr float kTrinketScale = 1.25f;

// Wraps the adding of a component in a plain function that returns the base type, so that kinds
// with different components fit the same `addItem` pointer.
template <class Item>
PickableObject& Add(Object& root) {
    return root.Add<Item>();
}

/// Gives the kind the look and the icon of a model.
CarriedKind Shown(const kit::Model& model, CarriedKind kind) {
    // Shared, so that copying a kind, as filling the list does, does not copy its meshes.
    kind.look = std::make_shared<const Look>(model);
    kind.icon = kit::DrawIcon(model);
    return kind;
}

// The first four kinds leave price and loot weight at 0, which keeps them out of the random draw.
std::vector<CarriedKind> MakeKinds() {
    const auto enlarged = [](const kit::Model& model) { return model.Scaled(kTrinketScale); };
    // The kind, its component and mass, how it is held, and for loot its price and weight in the draw.
    return {
        Shown(models::Canister(), {{"fuel", "Fuel can, 2 litres"}, Add<FuelCanister>, 3, Grip::AtArmsLength}),
        Shown(models::Accumulator(), {{"accumulator", "Battery"}, Add<ItemAccumulator>, 4, Grip::BothHands}),
        Shown(models::SuppliesBox(), {{"supplies", "Box of food"}, Add<SuppliesBox>, 4, Grip::BothHands}),
        Shown(models::Transistor(), {{"transistor", "Transistor"}, Add<RadioTransistor>, 2, Grip::Palm}),
        Shown(models::PuzzleCube(), {{"cube", "Puzzle cube"}, Add<TestCube>, 2, Grip::Palm, 10, 2}),
        Shown(models::ToolBox(), {{"tool box", "Tool box"}, Add<ItemToolBox>, 3, Grip::BothHands, 25, 3}),
        Shown(enlarged(models::Watch()), {{"watch", "Watch"}, Add<ItemWatch>, 2, Grip::Palm, 35, 3}),
        Shown(enlarged(models::Bracelet()), {{"bracelet", "Bracelet"}, Add<ItemBracelet>, 2, Grip::Palm, 50, 3}),
        Shown(models::Necklace(), {{"necklace", "Necklace"}, Add<Necklace>, 2, Grip::Palm, 80, 2}),
        Shown(models::JewelryBox(), {{"jewelry box", "Jewellery box"}, Add<ItemJewelryBox>, 2, Grip::Palm, 120, 1}),
    };
}

// `uniqueName` must be one of the names in `MakeKinds`: the search result is used without a test
// for a miss.
const ObjectData* Named(std::string_view uniqueName) {
    const auto nameOf = [](const CarriedKind& kind) { return std::string_view(kind.data.uniqueName); };
    return &std::ranges::find(CarriedKinds(), uniqueName, nameOf)->data;
}

/// A twinkle that catches the eye in a dim room.
void AddGlint(Object& marker, const Bounds& bounds) {
    // Sits at the top of the item's bounds, turned so that its forward axis points up.
    auto& glint = marker.AddChild("Glint", kUp * bounds.max.y, LookRotation(kUp, kForward)).Add<ParticleSystem>();
    glint.emission.rateOverTime = 3;
    // Ample: 3 a second that live 1.1 s make about 3 or 4 at a time.
    glint.maxParticles = 6;
    glint.startLifetime = 1.1f;
    glint.startSpeed = 0.14f;
    glint.startColor = palette::kLamp;
    glint.radius = 0.09f;
    glint.fadeIn = 0.4f;
    glint.spriteSize = 0.035f;
    glint.blend = Blend::Additive;
}

}  // namespace

const std::vector<CarriedKind>& CarriedKinds() {
    // Must not be changed or copied from to get pointers: `Named`, `KindOf` and the templates rely
    // on these very addresses.
    static const std::vector<CarriedKind> kinds = MakeKinds();
    return kinds;
}

const CarriedKind& KindOf(const ObjectData* data) {
    // Compares addresses, not names, so `data` has to come from the list; a copy of an
    // `ObjectData` would not be found.
    return *std::ranges::find(CarriedKinds(), data, [](const CarriedKind& kind) { return &kind.data; });
}

const ObjectData* Fuel() {
    return Named("fuel");
}

const ObjectData* Transistor() {
    return Named("transistor");
}

const ObjectData* Accumulator() {
    return Named("accumulator");
}

const ObjectData* Supplies() {
    return Named("supplies");
}

Template<PickableObject> TemplateOf(const CarriedKind& kind) {
    // The recipe keeps a reference to the kind, which must therefore outlive the template. Entries
    // of the list do.
    return {kind.data.displayedName, [&kind](Object& root) {
                PickableObject& item = kind.addItem(root);
                // Comes before the lines below, since it sets the `lyingMarker` and `objectData`
                // that they use.
                AddItemBody(item, kind);
                // Only kinds whose component is a `SalebleItem` take a price; the others skip
                // this.
                if (auto* goods = root.Get<SalebleItem>()) goods->price = kind.price;
                AddGlint(*item.lyingMarker, kind.look->bounds);
                if (item.objectData == Transistor()) story::AddIndicator(*item.lyingMarker, 0.2f).SetActive(true);
            }};
}

Template<PickableObject> Canister() {
    return TemplateOf(KindOf(Fuel()));
}

const Look& FirstAidLook() {
    // Made once and shared by all the kits.
    static const Look look(models::FirstAidKit());
    return look;
}

Template<> FirstAidKit() {
    return {"First-aid kit", [](Object& root) {
                AddProp(root, FirstAidLook());
                // There is no `lyingMarker` here, so the glint hangs on the root itself.
                AddGlint(root, FirstAidLook().bounds);
                root.Add<ItemFirstAid>().isUseWithoutItem = true;
            }};
}

void AddCatalogues(Object& root) {
    auto& templates = root.Add<ItemsHolder>();
    root.Add<ItemsSpriteHolder>();
    for (const CarriedKind& kind : CarriedKinds()) {
        const Template<PickableObject> item = TemplateOf(kind);
        templates.allItemsPrefabs.push_back(item);
        // One copy per ticket. The weights add up to 14, so the jewellery box with its 1 is one
        // entry in 14, and a weight of 0 inserts nothing.
        templates.randomSpawnObjects.insert(templates.randomSpawnObjects.end(), kind.lootWeight, item);

        auto& picture = root.AddChild(kind.data.uniqueName).Add<ItemSpriteObject>();
        picture.objectData = &kind.data;
        picture.objectSprite = kind.icon;
    }
}

}  // namespace ll::items
