#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/EnumNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Vexel {

// Shared helpers of the whole game: amount texts, colours, child lookup, resources, enum names.
class Utils {
public:
    // A window pops in from 0.6 of its size (activated first) or out to it (deactivated before
    // the callback), in 0.15 s.
    static platform::Sequence PopShowWindow(platform::Transform& _tran, std::function<void()> _action = nullptr);
    static platform::Sequence PopHideWindow(platform::Transform& _tran, std::function<void()> _action = nullptr);
    // The image's alpha to `_endValue` in 0.15 s; the direction comes only from the end value.
    static platform::Sequence FadeIn(platform::Image& _img, float _endValue, std::function<void()> _action = nullptr);
    static platform::Sequence FadeOut(platform::Image& _img, float _endValue, std::function<void()> _action = nullptr);
    // Plays "BtnClick", then presses the button to 0.9 of its size and back in 0.05 s each.
    static platform::Sequence ButtonClick(platform::Transform& _tran, std::function<void()> _action = nullptr);
    // Grows from nothing (activated first) or shrinks to nothing (then deactivated), in 0.15 s.
    static platform::Sequence ScaleIn(platform::Transform& tran, std::function<void()> action = nullptr);
    static platform::Sequence ScaleOut(platform::Transform& tran, std::function<void()> action = nullptr);

    // Short amount text: up to three characters as they are, otherwise the amount in thousands
    // (K), millions (M), billions (B), trillions (T) or quadrillions (q) with three decimals;
    // empty for amounts of 19 characters or more.
    static std::string BigNumberToString(int64_t num);

    // "#RRGGBB" or "#RRGGBBAA"; anything else throws FormatError.
    static platform::Color HexToColor(std::string_view hex);

    // The component T on the descendant at the slash path under `tran` ("" means `tran` itself).
    template <class T>
    static T* Find(const platform::Transform* tran, std::string_view path = {}) {
        if (!tran) return nullptr;
        const platform::Transform* target = path.empty() ? tran : tran->Find(path);
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return &target->gameObject();
        } else if constexpr (std::is_base_of_v<platform::Transform, T>) {
            return dynamic_cast<T*>(&target->gameObject().transform());
        } else {
            return target->gameObject().GetComponent<T>();
        }
    }

    // A packaged resource by path (no extension), or none when it is missing.
    template <class T>
    static auto GetRes(std::string_view path) {
        auto& resources = platform::Engine::Current().resources();
        if constexpr (std::is_same_v<T, platform::Prefab>) {
            return resources.LoadPrefab(path);
        } else if constexpr (std::is_same_v<T, platform::Sprite>) {
            return resources.LoadSprite(path);
        } else if constexpr (std::is_same_v<T, platform::AudioClip>) {
            return resources.LoadClip(path);
        } else if constexpr (std::is_same_v<T, platform::Material>) {
            return resources.LoadMaterial(path);
        } else {
            static_assert(std::is_same_v<T, std::string>, "no resource of this type");
            return resources.LoadText(path);
        }
    }

    template <class E>
    static std::optional<std::string> GetNameFromEnum(E value) {
        return NameOf(value);
    }

    // Four bytes of the cryptographic source read as a little-endian signed 32-bit integer.
    static int32_t GetRandomSpeed();
};

}  // namespace Vexel
