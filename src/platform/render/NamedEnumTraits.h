#pragma once

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.h"

namespace engine {

/// The names of an enumeration's values, in value order starting at 0. Specialise it with
/// `static constexpr std::array<std::string_view, N> names` and `static constexpr std::string_view what`
/// (what the value is, for error messages), then derive FieldTraits<E> from NamedEnumTraits<E>.
template <class E>
struct EnumNames;

/// Loads an enumeration from data by its value's name ("Sphere"), or by its number, so that scene
/// files stay readable; unknown names fail the load with the list of valid ones.
template <class E>
struct NamedEnumTraits {
    static bool Load(E& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        const auto& names = EnumNames<E>::names;
        if (j.is_string()) {
            const std::string name = j.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == name) {
                    v = static_cast<E>(i);
                    return true;
                }
            error = "unknown " + std::string(EnumNames<E>::what) + " '" + name + "' (one of " + List() + ")";
            return false;
        }
        if (j.is_number_integer()) {
            const long long n = j.get<long long>();
            if (n >= 0 && n < static_cast<long long>(names.size())) {
                v = static_cast<E>(n);
                return true;
            }
        }
        error = "expected a " + std::string(EnumNames<E>::what) + " (one of " + List() + "), got " +
                reflection::Describe(j);
        return false;
    }
    static void Copy(E& d, const E& s, const CopyContext&) { d = s; }

    /// The value's name, or "?" for a value outside the enumeration.
    static std::string_view Name(E value) {
        const auto i = static_cast<size_t>(value);
        return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : std::string_view("?");
    }

private:
    static std::string List() {
        std::string list;
        for (std::string_view n : EnumNames<E>::names) list += (list.empty() ? "" : ", ") + std::string(n);
        return list;
    }
};

}  // namespace engine
