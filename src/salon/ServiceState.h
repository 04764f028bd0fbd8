/*
 * Defines a seat's states and their names; a session runs from Idle through Wait and Work back to
 * Idle, or to Locked at level 0.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/EnumNames.h"

namespace Vexel {

// The state of one seat.
enum class ServiceState : int32_t { Locked = 0, Idle = 1, Wait = 2, Work = 3 };

template <>
struct EnumNames<ServiceState> {
    // A new state needs a row here and a larger array size.
    static constexpr std::array<std::pair<ServiceState, std::string_view>, 4> members{{
        {ServiceState::Locked, "Locked"}, {ServiceState::Idle, "Idle"}, {ServiceState::Wait, "Wait"},
        {ServiceState::Work, "Work"},
    }};
};

}  // namespace Vexel
