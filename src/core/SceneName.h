/*
 * Lists the scenes and pairs each with its text, so that code can choose by enum value and load by
 * name.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "core/EnumNames.h"

namespace Vexel {

enum class SceneName { Start = 0, Loading = 1, Test = 2, Main = 3 };

template <>
struct EnumNames<SceneName> {
    static constexpr std::array<std::pair<SceneName, std::string_view>, 4> members{{
        {SceneName::Start, "Start"}, {SceneName::Loading, "Loading"}, {SceneName::Test, "Test"},
        {SceneName::Main, "Main"},
    }};
};

}  // namespace Vexel
