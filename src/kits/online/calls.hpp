#pragma once

#include <span>
#include <string_view>

namespace online {

/// The names by which online.json can make the service calls fail, such as "cloud-fetch".
std::span<const std::string_view> FailableCalls();

}  // namespace online
