/*
 * Figures pile up and come out as JSON in the order they were first set, while one failed check
 * marks the report for good.
 */
#include "tests/playtest/Report.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ll {

void Report::Set(std::string name, Value value) {
    figures.emplace_back(std::move(name), std::move(value));
}

void Report::Check(bool held, std::string_view expectation) {
    if (held) return;
    passed = false;
    fmt::print(stderr, "FAILED: {}\n", expectation);
}

std::string Report::ToJson() const {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [name, value] : figures) {
        // A name set twice keeps its first place and takes its last value.
        std::visit([&json, &key = name](const auto& figure) { json[key] = figure; }, value);
    }
    return json.dump();
}

}  // namespace ll
