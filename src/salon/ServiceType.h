#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/EnumNames.h"

namespace Vexel {

// The kind of service of a station and of its seats; a guest remembers the kinds it has had.
enum class ServiceType : int32_t {
    Barber = 0, SPA = 1, ZuLiao = 2, Dessert = 3, ShoeShine = 4, Facial = 5, NailArt = 6, NoContent = 7, Zhanjia = 8,
};

template <>
struct EnumNames<ServiceType> {
    static constexpr std::array<std::pair<ServiceType, std::string_view>, 9> members{{
        {ServiceType::Barber, "Barber"}, {ServiceType::SPA, "SPA"}, {ServiceType::ZuLiao, "ZuLiao"},
        {ServiceType::Dessert, "Dessert"}, {ServiceType::ShoeShine, "ShoeShine"}, {ServiceType::Facial, "Facial"},
        {ServiceType::NailArt, "NailArt"}, {ServiceType::NoContent, "NoContent"}, {ServiceType::Zhanjia, "Zhanjia"},
    }};
};

}  // namespace Vexel
