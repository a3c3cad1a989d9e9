#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace enum_names {

/// Members with higher values have no name.
inline constexpr size_t kLimit = 32;

/// The compiler spells out a template's arguments in its signature: "[with auto Value = Fruit::Pear]" for a member,
/// and a cast such as "(Fruit)7" for any other value.
template <auto Value>
constexpr auto Of() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, size_t... Values>
constexpr std::array<std::string_view, kLimit> Table(std::index_sequence<Values...>) {
    return {Of<static_cast<Enum>(Values)>()...};
}

/// By value.
template <class Enum>
inline constexpr auto kAll = Table<Enum>(std::make_index_sequence<kLimit>());

}  // namespace enum_names

/// The name of a member of an `enum class` as the source spells it; empty for a value that is no member.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < enum_names::kLimit ? enum_names::kAll<Enum>[index] : std::string_view();
}
