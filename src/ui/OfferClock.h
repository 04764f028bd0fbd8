#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class BeanBaseManager;

// The advert-boost offers of the HUD's right strip: with prestige of 50 or more, an offer drawn
// from a shuffled pool comes out after 60, 70 and 80 counted seconds of every 80-second cycle,
// unless its boost (or, for 200 and 400, the other one) already runs, and goes back into the pool
// 25 s later. It also hides the left and right strips while the strong tutorial runs.
class OfferClock : public platform::Component {
public:
    static constexpr int32_t PrestigeNeeded = 50;
    static constexpr double ShownSeconds = 25;
    // The offers in strip order, with their boost groups.
    static constexpr std::array<std::string_view, 6> OfferNames{"MuchRich", "XianShi", "GaoFeng",
                                                                "MeiRong",  "FangSong", "WuWei"};
    static constexpr std::array<int32_t, 6> OfferGroups{100, 200, 300, 400, 500, 600};

    static OfferClock* Instance() { return instance_.Get(); }
    // Whether the offer of a boost group may show now: none of its four flags set, and for 200
    // and 400 not while the other one brings guests.
    static bool BuffShow(const BeanBaseManager& beans, int32_t group);
    // The boost group of an offer's name; none for another name.
    static std::optional<int32_t> GroupOf(std::string_view offer);
    // A tap on a shown offer: its offer window with the row of the group's level; the offer goes
    // away at once and is back in the pool when its time is up.
    static void Open(platform::GameObject& offer);

    void OnCreate() override { instance_ = this; }
    void OnStart() override;
    void OnDestroy() override;

    // The pool's offers by name, in pool order.
    std::vector<std::string> Pool() const;
    int32_t Delayed() const { return delayed; }

private:
    struct Offer {
        platform::Handle<platform::GameObject> icon;
        int32_t group = 0;
    };

    void Shuffle();
    platform::Routine ADIconShow();
    void CountSecond();
    void ShowStrips();
    void ShowFirst() { Show(ADIconTmp.size() - 1); }
    void ShowSecond() { Show(0); }
    void ShowThreed() { Show(ADIconTmp.size() - 1); }
    void Show(size_t poolIndex);
    void ADIconHide(size_t offer);

    static inline platform::Handle<OfferClock> instance_;

    std::vector<Offer> ADIcon;
    std::vector<size_t> ADIconTmp;  // indexes into ADIcon
    platform::Handle<platform::GameObject> Left;
    platform::Handle<platform::GameObject> Right;
    int32_t delayed = 0;
};

}  // namespace Vexel
