/*
 * Drives the main canvas over its lifetime. OnCreate publishes it as the instance, the HUD link
 * and the parent of toasts, and OnDestroy withdraws all three. OnStart prepares the scene and
 * launches three routines that poll at intervals, while OnUpdate places the finger and times the
 * tutorial's end. Flying icons arrive through the HUD link and are built here from templates.
 */
#include "ui/CanvasM.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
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
#include "core/links/TutorialLink.h"
#include "salon/GameContext.h"
#include "salon/HaircutServer.h"
#include "ui/BulletBubblePanel.h"
#include "ui/GuideManager.h"
#include "ui/GuidePanel.h"
#include "ui/MenuPanel.h"
#include "ui/Multilingual.h"
#include "ui/Tips.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"

namespace Vexel {
namespace {
constexpr const char* IconTemplate = "Prefabs/UI/IconFlyControl";
constexpr const char* LabelTemplate = "Prefabs/ScenePrefab/incomeText";

// The hint finger points at the first barber chair, decoration 200.
constexpr int32_t FirstChair = 200;

// Without a guide manager no tutorial counts as running.
bool TutorialRuns() {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide();
}
}  // namespace

void CanvasM::LoadFields(platform::FieldReader& fields) {
    // When the scene leaves the field out, the counters stay empty and CurrencyPosition answers
    // with none.
    const nlohmann::json* counters = fields.Raw("Currency");
    if (!counters) return;
    // The loop below matches paths to counters by position, so exactly three are needed.
    if (!counters->is_array() || counters->size() != Currency.size())
        fields.Fail("Currency", "expected the paths of the silver, gold and prestige counters");
    for (size_t i = 0; i < Currency.size(); ++i) Currency[i] = fields.ResolveReference("Currency", (*counters)[i]);
}

void CanvasM::OnCreate() {
    instance_ = this;
    HudLink::Install(&hud_);
    // The handle lets the toast code get null instead of a dangling pointer if the canvas object
    // goes first.
    platform::Handle<platform::GameObject> canvas = gameObject();
    Tips::MainCanvas = [canvas] { return canvas.Get(); };
}

void CanvasM::OnStart() {
    // The guide gets its panel and finger before StartTutorial asks for the first prompt.
    if (GuideManager* guide = GuideManager::Instance())
        guide->InitGuide(Utils::Find<GuidePanel>(&transform(), "GuidePanel"), gameObject().FindChild("Finger"));
    ShowDayBanner();
    StartTutorial();
    if (auto* sound = SoundManager::Instance()) sound->PlayMusic("BGM");
    // Windows register before StartGame is launched, because its watch may want to open one of
    // them.
    RegisterWindows();
    StartRoutine(ShowTips());
    StartRoutine(StartGame());
    StartRoutine(HideFigner());
}

void CanvasM::OnUpdate() {
    GuideManager* guide = GuideManager::Instance();
    if (!guide) return;
    guide->SetFignerPos();
    // The finished tutorial's last words stay a moment before it closes.
    if (guide->RunGuide() && guide->GuideStep() == GuideManager::FirstFinishedStep) {
        guideCloseTime_ += engine().DeltaTime();
        // The time must exceed the limit: with frames of 0.5 s the fourth reaches exactly 2 and
        // waits, and the fifth closes the tutorial.
        if (guideCloseTime_ > GuideCloseSeconds) guide->CompleteGuide();
    }
}

void CanvasM::StartTutorial() {
    GuideManager* guide = GuideManager::Instance();
    // Only a tutorial still at step 0 starts here; one that is further on is left as it is.
    if (!guide || !guide->RunGuide() || guide->GuideStep() != 0) return;
    SDK::gt_xinshou("qidong");
    // The second prompt is chained in the callback of the first, which moves the guide to step 1
    // beforehand. The callback runs later, so it looks the managers up again instead of capturing
    // them.
    TutorialLink::Get().DoGuide(nullptr, "key_guid_0", 2, true, [] {
        if (GuideManager* running = GuideManager::Instance()) running->SetGuideStep(1);
        const MenuPanel* hud = MenuPanel::Instance();
        TutorialLink::Get().DoGuide(hud ? hud->FindMenuImage("BottomMenu/AdornIcon") : nullptr, "key_guid_1", 1, true,
                                    nullptr);
    });
}

void CanvasM::ShowDayBanner() {
    FloatBar = gameObject().FindChild("FloatBar");
    FloatBarTxt = Utils::Find<Multilingual>(&transform(), "FloatBar/Txt");
    // Scaled to nothing, the banner stays unseen until StartGame grows it to full size.
    if (FloatBar) FloatBar->transform().localScale = platform::Vec3{};
    // The widget keeps the key and the day, so a language change shows the banner in the new
    // language; a translation with a broken placeholder shows it as written.
    const BeanManager* beans = BeanManager::Instance();
    if (FloatBarTxt && beans) FloatBarTxt->SetFormattedKey("key_yingye", {std::to_string(beans->GetPlayerLoginDays())});
}

void CanvasM::RegisterWindows() {
    auto* shield = Utils::Find<platform::Image>(&transform(), "ShieldPanel");
    // Set before the loop so that the layer is already known when the windows' OnStart runs.
    Windows::BulletBubble = gameObject().FindChild("BulletBubble");
    // A window that cannot register is logged by it and skipped; the others still register.
    for (auto& child : gameObject().children()) {
        if (auto* window = child->GetComponent<Windows>()) window->OnStart(shield);
    }
}

platform::Routine CanvasM::StartGame() {
    const BeanManager* beans = BeanManager::Instance();
    // A lambda, because the question is asked twice: before the banner grows and again after its
    // stay, when the tutorial may have changed state.
    const auto bannerShows = [beans] { return beans && beans->Currency.PlayerNewDay && !TutorialRuns(); };
    if (bannerShows() && FloatBar) {
        FloatBar->SetActive(true);
        platform::ObjectTweens::Scale(FloatBar->transform(), platform::Vec3::One(), BannerScaleSeconds);
    }
    if (BulletBubblePanel* comments = BulletBubblePanel::Instance()) comments->SpawnBubbleAdron(1);
    co_await platform::WaitSeconds{BannerStaySeconds};
    if (bannerShows() && FloatBar) {
        // The shrinking ends after this block has been left, so the callback holds its own handle
        // and checks it.
        platform::Handle<platform::GameObject> banner = FloatBar;
        platform::ObjectTweens::Scale(FloatBar->transform(), platform::Vec3{}, BannerScaleSeconds).OnComplete([banner] {
            if (banner) banner->SetActive(false);
        });
    }
    // Looks for finished appointments at once and then every second, for as long as the routine
    // runs.
    while (true) {
        GetFinishedAppointment();
        co_await platform::WaitSeconds{1};
    }
}

void CanvasM::GetFinishedAppointment() {
    BeanManager* beans = BeanManager::Instance();
    UIManagers* windows = UIManagers::Instance();
    if (!beans || !windows) return;
    for (AppointmentTaskBean* bean : beans->GetFinishedAppointmentTaskBeans()) {
        const AppointmentTask* row = DataManager::Instance().GetAppointmentTask(bean->ID);
        if (!row) {
            // An appointment the tables no longer hold could never be collected; it is dropped
            // so that the others still are.
            platform::Log::Error("finished appointment " + std::to_string(bean->ID) + " has no row; it is dropped");
            beans->ResetAppointment(bean->ID);
            continue;
        }
        // An open window ends the pass, and the appointments left over wait for a later one. The
        // test comes after the missing-row check, so a dead record ahead of the first valid one is
        // dropped even while a window is open.
        if (windows->GetShowedWindow()) return;
        windows->ShowWindow("", "ReservationGetPanel", HaircutServer::AppointmentTaskContext{row, {}});
    }
}

platform::Routine CanvasM::ShowTips() {
    while (true) {
        // The wait comes first, so the earliest hint appears 5 s after the start, and each
        // "continue" below leads to another full wait.
        co_await platform::WaitSeconds{TipSeconds};
        const BeanManager* beans = BeanManager::Instance();
        GuideManager* guide = GuideManager::Instance();
        if (!beans || !guide) continue;
        const int32_t level = beans->GetAdornLv(FirstChair);
        // Once the chair is bought the hint has no further use, so the routine ends for good.
        if (level >= 1) co_return;
        const Adorn* first = DataManager::Instance().GetAdorn(FirstChair, 0);
        // The row at level 0 holds the price of the first purchase. With a price of 100, 99 silver
        // gives no hint and 100 does.
        if (TutorialRuns() || !first || beans->GetPlayerSilver() < first->NormalUnlockCost) continue;
        // The scene's chairs may all be bought even though the record says otherwise.
        const GameContext* context = GameContext::Ctx();
        if (Service* seat = context ? context->GetLockedHaircutService() : nullptr) guide->ShowFinger(seat->transform());
    }
}

platform::Routine CanvasM::HideFigner() {
    while (true) {
        const BeanManager* beans = BeanManager::Instance();
        GuideManager* guide = GuideManager::Instance();
        // Both must hold: the first chair is bought and the finger still points at something.
        // Before the purchase the finger is left alone.
        if (beans && guide && beans->GetAdornLv(FirstChair) != 0 && guide->HasFingerTarget()) {
            co_await platform::WaitSeconds{FingerStaySeconds};
            // The guide is looked up again because 10 s have passed since the check above.
            if (GuideManager* still = GuideManager::Instance()) still->HideFigner();
        }
        co_await platform::WaitSeconds{1};
    }
}

std::optional<platform::Vec3> CanvasM::CurrencyPosition(IconFlyControl::ResType type) const {
    // The type's number is the index: silver 0, gold 1, prestige 2.
    const auto& counter = Currency[size_t(type)];
    if (!counter) return std::nullopt;
    return counter->transform().position();
}

void CanvasM::FlyIcon(IconFlyControl::ResType _type, platform::Vec3 _startPos, platform::Vec3 _endPos,
                      const std::string& num, int32_t count) {
    auto prefab = Utils::GetRes<platform::Prefab>(IconTemplate);
    if (!prefab) throw std::runtime_error(std::string("the template \"") + IconTemplate + "\" is missing");
    // A count of 0 or less makes no icons, but a non-empty `num` still gets its label below.
    for (int32_t i = 0; i < count; ++i) {
        platform::GameObject& icon = engine().Instantiate(*prefab, &gameObject());
        icon.SetActive(true);
        icon.transform().SetAsLastSibling();
        icon.transform().localScale = platform::Vec3::One();
        // Scatters the icons within 2 units of the start so that they do not lie on top of one
        // another. The draws come from the engine's shared generator, so the number of icons
        // affects later draws from it.
        icon.transform().SetPosition(_startPos + IconFlyControl::InsideUnitBall(engine().random()) * 2);
        auto* control = icon.GetComponent<IconFlyControl>();
        if (!control) {
            // The unusable icon is removed before the throw; otherwise it would stay on the
            // canvas.
            engine().Destroy(icon);
            throw std::runtime_error(std::string("the template \"") + IconTemplate + "\" needs an IconFlyControl");
        }
        // The index tells the icons of one batch apart.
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
    // Silver is the default; its label starts half a unit above the point, gold half a unit below
    // and prestige on it, so gains of different currencies from one spot do not start in the same
    // place.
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
    // The label rests for 0.8 s, rises by 50 over 1.5 s and is destroyed after about 2.3 s. The
    // sequence is bound to the label, and the last callback checks its handle in case the label
    // has gone by then.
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
    // A canvas that has already been replaced must not withdraw what its successor installed. For
    // the current one the link has to go, since it points at the member hud_, which dies with the
    // canvas.
    if (instance_ != this) return;
    instance_ = nullptr;
    HudLink::Install(nullptr);
    Tips::MainCanvas = nullptr;
}

}  // namespace Vexel
