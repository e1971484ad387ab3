/*
 * Parses lists such as "Scale(factor=2);InvertVector2" into names with numbers and turns the known
 * names into functions on input values. The parsers eat the text from the front through TakeUntil,
 * which shortens any text that is not empty, so their loops end on malformed input too.
 * RemoveDeadZone is shared by the stick processor here and by SdlController, which applies it to
 * single axes.
 */
#include "platform/input/detail/Processors.h"

#include <charconv>

#include "platform/core/Log.h"

namespace ll {
namespace {

constexpr float kDeadZoneMin = 0.125f;
constexpr float kDeadZoneMax = 0.925f;

/// Takes the text up to the first of the delimiters, and that delimiter, off the front.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
    // Without a delimiter the search gives npos, and substr then takes the whole text.
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    // The limit matters when no delimiter follows, as there is then no extra character to remove.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::map<std::string, float> ParseParameters(std::string_view text) {
    std::map<std::string, float> parameters;
    while (!text.empty()) {
        // `number` first holds "factor=2"; taking the name off its front leaves "2". With no "="
        // nothing is left, the reading fails and the parameter is skipped, so its fallback
        // applies.
        std::string_view number = TakeUntil(text, ",");
        const std::string name(TakeUntil(number, "="));
        float value = 0;
        const bool readable = std::from_chars(number.begin(), number.end(), value).ec == std::errc{};
        if (readable && std::isfinite(value)) parameters[name] = value;
    }
    return parameters;
}

/// Maps min..max onto 0..1, or onto -1..1 when `zero` lies above `min`.
Processor Normalize(float min, float max, float zero) {
    return [=](Vec2 value) {
        // Equal ends would divide by zero below.
        if (min == max) return Vec2{};
        const float share = (value.x - min) / (max - min);
        // With min -1, max 1 and zero 0, an input of 0.5 has a share of 0.75 and gives 0.5 again.
        // Nothing is clamped, so an input outside the range gives a result outside it.
        return Vec2{zero > min ? 2 * share - 1 : share, 0};
    };
}

Processor Multiply(Vec2 factors) {
    return [factors](Vec2 value) { return value * factors; };
}

Processor MakeProcessor(const NameAndParameters& entry) {
    if (entry.name == "Scale") return Multiply(Vec2(entry.Parameter("factor", 1)));
    if (entry.name == "ScaleVector2") return Multiply({entry.Parameter("x", 1), entry.Parameter("y", 1)});
    if (entry.name == "InvertVector2") return Multiply({-1, -1});
    // Works on the length and keeps the direction, which makes the dead zone round.
    if (entry.name == "StickDeadzone") return [](Vec2 v) { return Normalized(v) * RemoveDeadZone(Length(v)); };
    if (entry.name == "Normalize") {
        return Normalize(entry.Parameter("min", 0), entry.Parameter("max", 1), entry.Parameter("zero", 0));
    }
    // Makes an empty function, which ParseProcessors tests for and reports.
    return nullptr;
}

}  // namespace

std::vector<NameAndParameters> NameAndParameters::ParseList(std::string_view text) {
    std::vector<NameAndParameters> list;
    while (!text.empty()) {
        // Looks at the delimiter before TakeUntil drops it, since only "(" means that parameters
        // follow.
        const std::size_t end = text.find_first_of("(;,");
        const bool hasParameters = end != text.npos && text[end] == '(';
        NameAndParameters entry{std::string(TakeUntil(text, "(;,"))};
        if (hasParameters) entry.parameters = ParseParameters(TakeUntil(text, ")"));
        // In "A(x=1);B" the text after the parenthesis is ";B", which first yields an empty name
        // to skip.
        if (!entry.name.empty()) list.push_back(std::move(entry));
    }
    return list;
}

float NameAndParameters::Parameter(const std::string& parameter, float fallback) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? fallback : found->second;
}

std::vector<Processor> ParseProcessors(std::string_view text) {
    std::vector<Processor> processors;
    for (const NameAndParameters& entry : NameAndParameters::ParseList(text)) {
        if (Processor processor = MakeProcessor(entry)) {
            processors.push_back(std::move(processor));
        } else {
            Log::Warning("Unknown input processor \"{}\"", entry.name);
        }
    }
    return processors;
}

float RemoveDeadZone(float deflection) {
    // Works on the size and puts the sign back: 0.525 gives (0.525 - 0.125) / 0.8 = 0.5, and
    // -0.525 gives -0.5.
    return Sign(deflection) * InverseLerp(kDeadZoneMin, kDeadZoneMax, std::abs(deflection));
}

}  // namespace ll
