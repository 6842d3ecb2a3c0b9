/*
 * Keeps the throw outside the `Ref` template, whose header thus needs no fmt include.
 */
#include "engine/core/ref.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace engine::detail {

void ThrowEmptyRef(std::string_view type) {
    throw std::logic_error(fmt::format("A reference to a {} was used, but is not set or its target is gone", type));
}

}  // namespace engine::detail
