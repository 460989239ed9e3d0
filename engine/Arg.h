#pragma once

#include <string>
#include <variant>

namespace engine {

/// The one optional argument of a call by name (SendMessage, a button binding).
using Arg = std::variant<std::monostate, int, float, bool, std::string>;

}  // namespace engine
