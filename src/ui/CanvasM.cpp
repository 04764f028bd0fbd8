#include "ui/CanvasM.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RunStats.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GuideManager.h"
#include "ui/Multilingual.h"
#include "ui/Tips.h"
#include "ui/Windows.h"

namespace Vexel {
namespace {
constexpr const char* IconTemplate = "Prefabs/UI/IconFlyControl";
constexpr const char* LabelTemplate = "Prefabs/ScenePrefab/incomeText";

bool TutorialRuns() {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide();
}
}  // namespace

void CanvasM::LoadFields(platform::FieldReader& fields) {
    const nlohmann::json* counters = fields.Raw("Currency");
    if (!counters) return;
    if (!counters->is_array() || counters->size() != Currency.size())
        fields.Fail("Currency", "expected the paths of the silver, gold and prestige counters");
    for (size_t i = 0; i < Currency.size(); ++i) Currency[i] = fields.ResolveReference("Currency", (*counters)[i]);
}

void CanvasM::OnCreate() {
    instance_ = this;
    HudLink::Install(&hud_);
    platform::Handle<platform::GameObject> canvas = gameObject();
    Tips::MainCanvas = [canvas] { return canvas.Get(); };
}

void CanvasM::OnStart() {
    ShowDayBanner();
    if (auto* sound = SoundManager::Instance()) sound->PlayMusic("BGM");
    RegisterWindows();
    StartRoutine(StartGame());
}

void CanvasM::ShowDayBanner() {
    FloatBar = gameObject().FindChild("FloatBar");
    FloatBarTxt = Utils::Find<Multilingual>(&transform(), "FloatBar/Txt");
    if (FloatBar) FloatBar->transform().localScale = platform::Vec3{};
    // The widget keeps the key and the day, so a language change shows the banner in the new
    // language; a translation with a broken placeholder shows it as written.
    const BeanManager* beans = BeanManager::Instance();
    if (FloatBarTxt && beans) FloatBarTxt->SetFormattedKey("key_yingye", {std::to_string(beans->GetPlayerLoginDays())});
}

void CanvasM::RegisterWindows() {
    auto* shield = Utils::Find<platform::Image>(&transform(), "ShieldPanel");
    Windows::BulletBubble = gameObject().FindChild("BulletBubble");
    // A window that cannot register is logged by it and skipped; the others still register.
    for (auto& child : gameObject().children()) {
        if (auto* window = child->GetComponent<Windows>()) window->OnStart(shield);
    }
}

platform::Routine CanvasM::StartGame() {
    const BeanManager* beans = BeanManager::Instance();
    const auto bannerShows = [beans] { return beans && beans->Currency.PlayerNewDay && !TutorialRuns(); };
    if (bannerShows() && FloatBar) {
        FloatBar->SetActive(true);
        platform::ObjectTweens::Scale(FloatBar->transform(), platform::Vec3::One(), BannerScaleSeconds);
    }
    co_await platform::WaitSeconds{BannerStaySeconds};
    if (bannerShows() && FloatBar) {
        platform::Handle<platform::GameObject> banner = FloatBar;
        platform::ObjectTweens::Scale(FloatBar->transform(), platform::Vec3{}, BannerScaleSeconds).OnComplete([banner] {
            if (banner) banner->SetActive(false);
        });
    }
}

std::optional<platform::Vec3> CanvasM::CurrencyPosition(IconFlyControl::ResType type) const {
    const auto& counter = Currency[size_t(type)];
    if (!counter) return std::nullopt;
    return counter->transform().position();
}

void CanvasM::FlyIcon(IconFlyControl::ResType _type, platform::Vec3 _startPos, platform::Vec3 _endPos,
                      const std::string& num, int32_t count) {
    auto prefab = Utils::GetRes<platform::Prefab>(IconTemplate);
    if (!prefab) throw std::runtime_error(std::string("the template \"") + IconTemplate + "\" is missing");
    for (int32_t i = 0; i < count; ++i) {
        platform::GameObject& icon = engine().Instantiate(*prefab, &gameObject());
        icon.SetActive(true);
        icon.transform().SetAsLastSibling();
        icon.transform().localScale = platform::Vec3::One();
        icon.transform().SetPosition(_startPos + IconFlyControl::InsideUnitBall(engine().random()) * 2);
        auto* control = icon.GetComponent<IconFlyControl>();
        if (!control) {
            engine().Destroy(icon);
            throw std::runtime_error(std::string("the template \"") + IconTemplate + "\" needs an IconFlyControl");
        }
        control->SetData(_type, _endPos, i);
        platform::RunStats::Count(engine(), "iconsFlown");
    }
    if (!num.empty()) FlyIncomeLabel(_type, _startPos, num);
}

void CanvasM::FlyIncomeLabel(IconFlyControl::ResType type, platform::Vec3 at, const std::string& num) {
    auto prefab = Utils::GetRes<platform::Prefab>(LabelTemplate);
    if (!prefab) throw std::runtime_error(std::string("the template \"") + LabelTemplate + "\" is missing");
    platform::GameObject& label = engine().Instantiate(*prefab, &gameObject());
    label.SetActive(true);
    label.transform().SetAsLastSibling();
    label.transform().localScale = platform::Vec3::One();
    const char* key = "key_moneyplug";
    platform::Vec3 offset{0, 0.5f, 0};
    if (type == IconFlyControl::ResType::Gold) {
        key = "key_goldplug";
        offset = {0, -0.5f, 0};
    } else if (type == IconFlyControl::ResType::Prestige) {
        key = "key_shengwangplug";
        offset = {};
    }
    label.transform().SetPosition(at + offset);
    if (auto* text = label.GetComponent<platform::Text>())
        text->text = DataManager::Instance().GetLanguageTxt(key) + "+" + num;
    platform::Handle<platform::GameObject> handle = label;
    platform::TweenModule::Of(engine())
        .NewSequence()
        .SetTarget(&label, platform::ObjectTweens::AliveWhile(label))
        .AppendInterval(LabelDelaySeconds)
        .Append(platform::ObjectTweens::LocalMove(label.transform(), {0, 50, 0}, LabelRiseSeconds).SetRelative())
        .AppendCallback([handle] {
            if (handle) handle->engine().Destroy(*handle);
        });
}

void CanvasM::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    HudLink::Install(nullptr);
    Tips::MainCanvas = nullptr;
}

}  // namespace Vexel
