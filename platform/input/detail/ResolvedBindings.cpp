/*
 * Ties an action's bindings to the controls of connected devices once, in the constructor, and
 * then computes the action's value on each Read. The constructor depends on the order of the
 * bindings: a composite's head opens an entry, and the parts after it fill that entry's slots. A
 * value passes from source to binding to action, with processors at each level, and the largest
 * wins among a source's controls and among the bindings. Nothing is resolved again later, so a
 * change of devices, mask or overrides needs a new object.
 */
#include "platform/input/detail/ResolvedBindings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/World.h"
#include "platform/input/detail/InputState.h"

namespace ll {
namespace {

bool ListHas(std::string_view list, std::string_view name) {
    // Compares whole names with their parameters taken off, so "Press(x=1)" has "Press" but
    // "LongPress" does not.
    return std::ranges::count(NameAndParameters::ParseList(list), name, &NameAndParameters::name) > 0;
}

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

Vec2 Process(Vec2 value, const std::vector<Processor>& processors) {
    for (const Processor& processor : processors) value = processor(value);
    return value;
}

bool IsLarger(Vec2 value, Vec2 than) {
    // Squared lengths order the same as lengths. Equal values are not larger, so the earlier one
    // wins a tie.
    return glm::dot(value, value) > glm::dot(than, than);
}

}  // namespace

ResolvedBindings::ResolvedBindings(const InputAction::Definition& action, const InputActionAsset& asset)
    : actionProcessors(ParseProcessors(action.processors)),
      pressLike(action.type == InputAction::Type::Button || ListHas(action.interactions, "Press")) {
    for (const InputBinding& binding : action.bindings) {
        if (binding.isComposite) {
            AddComposite(binding);
        } else if (binding.isPartOfComposite) {
            AddPart(binding, asset);
        } else {
            bindings.emplace_back().parts.front() = ResolveSource(binding, asset);
        }
    }
    // Most bindings are for devices that are not there, and this is read every frame.
    std::erase_if(bindings, [](const Binding& binding) {
        return std::ranges::all_of(binding.parts, [](const Source& part) { return part.controls.empty(); });
    });
}

ResolvedBindings::Source ResolvedBindings::ResolveSource(const InputBinding& binding, const InputActionAsset& asset) {
    // An empty source takes part in nothing, and a binding left with only such sources is erased
    // by the constructor.
    if (!asset.BindingMask().empty() && !ListHas(binding.groups, asset.BindingMask())) return {};

    Source source{.processors = ParseProcessors(binding.EffectiveProcessors())};
    const ControlPath path = ControlPath::Parse(binding.EffectivePath());
    for (const auto& device : Service<InputState>().devices) {
        // An asset without a device list accepts every device.
        const bool allowed = !asset.Devices() || std::ranges::count(*asset.Devices(), device->id) > 0;
        if (allowed && path.Matches(device->layout)) {
            source.controls.emplace_back(device, device->layout.IndexOf(path.control));
        }
    }
    return source;
}

void ResolvedBindings::AddComposite(const InputBinding& head) {
    const auto parsed = NameAndParameters::ParseList(head.path);
    // A head that cannot be parsed becomes an axis from -1 to 1, as does one with any name but
    // "2DVector" and no limits of its own.
    const NameAndParameters composite = parsed.empty() ? NameAndParameters{} : parsed.front();
    bindings.push_back({.kind = composite.name == "2DVector" ? Binding::Kind::Vector : Binding::Kind::Axis,
                        .minValue = composite.Parameter("minValue", -1),
                        .maxValue = composite.Parameter("maxValue", 1),
                        .processors = ParseProcessors(head.EffectiveProcessors())});
}

void ResolvedBindings::AddPart(const InputBinding& part, const InputActionAsset& asset) {
    // Left and right share the slots of negative and positive, so an axis and the x of a vector
    // are read alike.
    static const std::map<std::string, Binding::Part> kParts = {
        {"negative", Binding::kNegative}, {"positive", Binding::kPositive}, {"left", Binding::kNegative},
        {"right", Binding::kPositive},    {"down", Binding::kDown},         {"up", Binding::kUp}};
    const auto found = kParts.find(LowerCase(part.name));
    // Skips a part with an unknown name and one that does not follow a composite.
    if (found == kParts.end() || bindings.empty() || bindings.back().kind == Binding::Kind::Plain) return;
    bindings.back().parts[found->second] = ResolveSource(part, asset);
}

std::optional<Vec2> ResolvedBindings::Source::Read() const {
    Vec2 largest;
    for (const auto& [device, control] : controls) {
        const Vec2 value = device->Read(control);
        if (IsLarger(value, largest)) largest = value;
    }
    // Decided before the processors run, so one that turns zero into something else cannot make an
    // idle control count. A value that they turn into zero still counts as actuated.
    if (largest == Vec2{}) return std::nullopt;
    return Process(largest, processors);
}

std::optional<Vec2> ResolvedBindings::Binding::Read() const {
    if (kind == Kind::Plain) return parts.front().Read();

    std::array<float, kPartCount> pull{};
    for (int part = 0; part < kPartCount; ++part) {
        // Length drops the sign, so a part at -1 pulls as hard as one at 1; the slot alone gives
        // the direction.
        if (const std::optional<Vec2> value = parts[part].Read()) pull[part] = Length(*value);
    }
    if (pull == decltype(pull){}) return std::nullopt;
    const Vec2 net{pull[kPositive] - pull[kNegative], pull[kUp] - pull[kDown]};
    if (kind == Kind::Vector) return Process(net, processors);

    // With limits 0 and 1 the middle is 0.5: a full positive pull gives 0.5 + 0.5 * 1 = 1 and a
    // full negative one gives 0.
    const float middle = (minValue + maxValue) / 2;
    // Both sides pulled give the middle, however unequal they are: 1 against 0.3 is still a tie.
    const bool tied = pull[kPositive] > 0 && pull[kNegative] > 0;
    return Process({tied ? middle : middle + (maxValue - middle) * net.x, 0}, processors);
}

Vec2 ResolvedBindings::Read() const {
    // By value, not by deflection: a pedal at rest is at the very end of its axis and must not outvote a key.
    Vec2 largest;
    for (const Binding& binding : bindings) {
        const std::optional<Vec2> value = binding.Read();
        if (value && IsLarger(*value, largest)) largest = *value;
    }
    // At zero the action's processors are passed over, so an idle action reads as exactly zero.
    return largest == Vec2{} ? largest : Process(largest, actionProcessors);
}

}  // namespace ll
