#pragma once
#include <string>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "upgrades/PriceTag.h"

namespace Vexel {

class ImageText;

// Small pieces every upgrade window uses on its children.
class WindowParts {
public:
    // The object of a found child, or none when it is missing.
    template <class T>
    static platform::GameObject* ObjectOf(const platform::Handle<T>& part) {
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return part.Get();
        } else {
            return part ? &part->gameObject() : nullptr;
        }
    }
    // Shows or hides a child that may be missing from the template.
    static void SetActive(platform::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
    template <class T>
    static void SetActive(const platform::Handle<T>& part, bool active) {
        SetActive(ObjectOf(part), active);
    }

    // A price with its currency icon: gold and silver both when the row asks both, nothing for
    // a free row.
    static void ShowPrice(ImageText& label, const PriceTag& price);
    // The colour of a claim line that is met, and of one that is not.
    static platform::Color ClaimMet();
    static platform::Color ClaimUnmet() { return {1, 0, 0, 1}; }
    // Whether a rewarded advert can be shown now.
    static bool AdvertReady();
};

}  // namespace Vexel
