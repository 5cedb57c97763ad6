/*
 * Turns a JSON name or whole number into an index into a list of names, and lists the valid names
 * in the error when neither fits.
 */
#include "platform/render/NamedEnumTraits.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
std::string List(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    return list;
}
}  // namespace

bool LoadNamedValue(size_t& index, const nlohmann::json& j, std::span<const std::string_view> names,
                    std::string_view what, std::string& error) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        // The match is exact, case included: "sphere" does not find "Sphere".
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                index = i;
                return true;
            }
        error = "unknown " + std::string(what) + " '" + name + "' (one of " + List(names) + ")";
        return false;
    }
    // Numbers out of range fall through to the error below. With two names, 0 and 1 pass, while 2,
    // -1 and 1.0 fail.
    if (j.is_number_integer()) {
        const long long n = j.get<long long>();
        if (n >= 0 && n < static_cast<long long>(names.size())) {
            index = static_cast<size_t>(n);
            return true;
        }
    }
    error =
        "expected a " + std::string(what) + " (one of " + List(names) + "), got " + reflection::Describe(j);
    return false;
}

}  // namespace engine
