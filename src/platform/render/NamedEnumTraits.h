#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldTraits.h"

namespace engine {

/// The names of an enumeration's values, in value order starting at 0. Specialise it with
/// `static constexpr std::array<std::string_view, N> names` and `static constexpr std::string_view what`
/// (what the value is, for error messages), then derive FieldTraits<E> from NamedEnumTraits<E>.
template <class E>
struct EnumNames;

/// The index of the value named by `j` (a name from `names`, or its number); false with the list
/// of valid names in `error` otherwise. `what` names the kind of value for the message.
bool LoadNamedValue(size_t& index, const nlohmann::json& j, std::span<const std::string_view> names,
                    std::string_view what, std::string& error);

/// Loads an enumeration from data by its value's name ("Sphere"), or by its number, so that scene
/// files stay readable; unknown names fail the load with the list of valid ones.
template <class E>
struct NamedEnumTraits {
    static bool Load(E& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        size_t index = 0;
        if (!LoadNamedValue(index, j, EnumNames<E>::names, EnumNames<E>::what, error)) return false;
        v = static_cast<E>(index);
        return true;
    }
    static void Copy(E& d, const E& s, const CopyContext&) { d = s; }

    /// The value's name, or "?" for a value outside the enumeration.
    static std::string_view Name(E value) {
        const auto i = static_cast<size_t>(value);
        return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : std::string_view("?");
    }
};

}  // namespace engine
