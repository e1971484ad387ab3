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
constexpr float kTrinketScale = 1.5f;

template <class Item>
PickableObject& Add(Object& root) {
    return root.Add<Item>();
}

/// Gives the kind the look and the icon of a model.
CarriedKind Shown(const kit::Model& model, CarriedKind kind) {
    kind.look = std::make_shared<const Look>(model);
    kind.icon = kit::DrawIcon(model);
    return kind;
}

std::vector<CarriedKind> MakeKinds() {
    const Vec3 inPalm{0.2f, -0.2f, 0.46f};
    const Vec3 towardsEye{20, 200, 0};
    const auto trinket = [&](const kit::Model& model, CarriedKind kind) {
        kind.heldPosition = inPalm;
        kind.heldAngles = towardsEye;
        return Shown(model.Scaled(kTrinketScale), std::move(kind));
    };
    // clang-format off
    return {
        Shown(models::Canister(), {.data = {"fuel", "Fuel can, 2 litres"}, .mass = 3, .addItem = Add<FuelCanister>,
                                   .heldPosition = {0.33f, -0.46f, 0.6f}, .heldAngles = {0, 235, 0}}),
        Shown(models::Accumulator(), {.data = {"accumulator", "Battery"}, .mass = 4, .addItem = Add<ItemAccumulator>,
                                      .heldPosition = {0.22f, -0.33f, 0.55f}, .heldAngles = {5, 200, 0}}),
        Shown(models::SuppliesBox(), {.data = {"supplies", "Box of food"}, .mass = 4, .addItem = Add<SuppliesBox>,
                                      .heldPosition = {0.06f, -0.5f, 0.62f}, .heldAngles = {5, 185, 0}}),
        trinket(models::Transistor(), {.data = {"transistor", "Transistor"}, .mass = 2, .addItem = Add<RadioTransistor>}),
        trinket(models::PuzzleCube(), {.data = {"cube", "Puzzle cube"}, .mass = 2, .addItem = Add<TestCube>,
                                       .price = 10, .lootWeight = 2}),
        trinket(models::Watch(), {.data = {"watch", "Watch"}, .mass = 2, .addItem = Add<ItemWatch>,
                                  .price = 35, .lootWeight = 3}),
        trinket(models::Bracelet(), {.data = {"bracelet", "Bracelet"}, .mass = 2, .addItem = Add<ItemBracelet>,
                                     .price = 50, .lootWeight = 3}),
        trinket(models::Necklace(), {.data = {"necklace", "Necklace"}, .mass = 2, .addItem = Add<Necklace>,
                                     .price = 80, .lootWeight = 2}),
        Shown(models::JewelryBox(), {.data = {"jewelry box", "Jewellery box"}, .mass = 2, .addItem = Add<ItemJewelryBox>,
                                     .price = 120, .lootWeight = 1, .heldPosition = inPalm - kUp * 0.03f,
                                     .heldAngles = towardsEye}),
        Shown(models::ToolBox(), {.data = {"tool box", "Tool box"}, .mass = 3, .addItem = Add<ItemToolBox>,
                                  .price = 25, .lootWeight = 3, .heldPosition = {0.28f, -0.36f, 0.58f},
                                  .heldAngles = {5, 220, 0}}),
    };
    // clang-format on
}

const ObjectData* Named(std::string_view uniqueName) {
    const auto nameOf = [](const CarriedKind& kind) { return std::string_view(kind.data.uniqueName); };
    return &std::ranges::find(CarriedKinds(), uniqueName, nameOf)->data;
}

/// A twinkle that catches the eye in a dim room.
void AddGlint(Object& marker, const Bounds& bounds) {
    auto& glint = marker.AddChild("Glint", kUp * bounds.max.y, LookRotation(kUp, kForward)).Add<ParticleSystem>();
    glint.emission.rateOverTime = 3;
    glint.maxParticles = 6;
    glint.startLifetime = 1.1f;
    glint.startSpeed = 0.14f;
    glint.startColor = palette::kLamp;
    glint.radius = 0.09f;
    glint.fadeIn = 0.4f;
    glint.spriteSize = 0.045f;
    glint.blend = Blend::Additive;
}

}  // namespace

const std::vector<CarriedKind>& CarriedKinds() {
    static const std::vector<CarriedKind> kinds = MakeKinds();
    return kinds;
}

const CarriedKind& KindOf(const ObjectData* data) {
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
    return {kind.data.displayedName, [&kind](Object& root) {
                PickableObject& item = kind.addItem(root);
                AddItemBody(item, kind);
                if (auto* goods = root.Get<SalebleItem>()) goods->price = kind.price;
                AddGlint(*item.lyingMarker, kind.look->bounds);
                if (item.objectData == Transistor()) story::AddIndicator(*item.lyingMarker, 0.2f).SetActive(true);
            }};
}

Template<PickableObject> Canister() {
    return TemplateOf(KindOf(Fuel()));
}

const Look& FirstAidLook() {
    static const Look look(models::FirstAidKit());
    return look;
}

Template<> FirstAidKit() {
    return {"First-aid kit", [](Object& root) {
                AddProp(root, FirstAidLook());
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
        templates.randomSpawnObjects.insert(templates.randomSpawnObjects.end(), kind.lootWeight, item);

        auto& picture = root.AddChild(kind.data.uniqueName).Add<ItemSpriteObject>();
        picture.objectData = &kind.data;
        picture.objectSprite = kind.icon;
    }
}

}  // namespace ll::items
