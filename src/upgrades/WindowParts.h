#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "upgrades/PriceTag.h"

namespace Vexel {

class ImageText;
class Multilingual;
class RedDotNode;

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

    // Shows a text key resolved, or a text already made (a name with its level, an amount) as it
    // is, so that a later language change never turns it back into a stale key.
    static void ShowText(Multilingual& widget, const std::string& text);
    // The same for the text of an icon-and-text line, with its icon (none hides it) at its own size.
    static void ShowInfo(ImageText& line, const std::string& text, std::shared_ptr<const platform::Sprite> icon);
    // The colour of the text a text widget shows.
    static void SetTextColour(Multilingual& text, platform::Color colour);
    // A price with its currency icon: gold and silver both when the row asks both, nothing for
    // a free row.
    static void ShowPrice(ImageText& label, const PriceTag& price);
    // The icon of a currency type: 0 silver, 1 gold, 2 prestige; none for any other.
    static std::shared_ptr<const platform::Sprite> CurrencySprite(int32_t type);
    // The colour of a claim line that is met, and of one that is not.
    static platform::Color ClaimMet();
    static platform::Color ClaimUnmet() { return {1, 0, 0, 1}; }
    // A hairstyle's picture: its own once researched, the shared "not researched" one before;
    // none when the picture list lacks it.
    static std::shared_ptr<const platform::Sprite> HairPicture(int32_t group, bool researched);
    // The group of a level-change event's "group,level" text; none when it does not read.
    static std::optional<int32_t> ChangedGroup(const std::string& value);
    // A customer group's picture by name among the customer pictures; none when missing.
    static std::shared_ptr<const platform::Sprite> CustomerPicture(const std::string& name);
    // Gives a list row's badge its group and registers it with the badge system (once), which
    // holds it weakly and forgets it when it is destroyed.
    static void RegisterBadge(const platform::Handle<RedDotNode>& badge, int32_t group);
    // Whether a rewarded advert can be shown now.
    static bool AdvertReady();
};

}  // namespace Vexel
