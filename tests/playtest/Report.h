#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ll {

/// What one playtest measured, and whether everything it checks held.
class Report {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    void Set(std::string name, Value value);
    /// Says what was expected when it did not hold.
    void Check(bool held, std::string_view expectation);

    bool Passed() const { return passed; }
    /// The figures as a JSON object on one line.
    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, Value>> figures;
    bool passed = true;
};

}  // namespace ll
