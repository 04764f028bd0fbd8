/*
 * Declares the adapter through which users of TutorialLink reach the tutorial controller without
 * depending on it. Construction installs the object and destruction takes it out again, so its
 * lifetime decides when the link is available.
 */
#pragma once
#include "core/links/TutorialLink.h"

namespace Vexel {

class GuideManager;

// The tutorial link over the tutorial controller and its overlay, installed while the
// controller exists.
class GuideLink : public TutorialLink {
public:
    explicit GuideLink(GuideManager& guide);
    ~GuideLink() override;
    // Installation registers this object's own address, so a copy would be a second link that was
    // never installed.
    GuideLink(const GuideLink&) = delete;
    GuideLink& operator=(const GuideLink&) = delete;

    void DoGuide(platform::GameObject* target, const std::string& key, int dialogPosition, bool showDialog,
                 std::function<void()> onDialogTap) override;
    void StopGuide() override;
    void HideDialog() override;
    bool HasClickTarget() const override;
    platform::GameObject* HighlightWorldPoint(platform::Vec3 world) override;
    platform::GameObject* HighlightWorldObject(platform::GameObject& object) override;
    void SetHighlightSize(platform::Vec2 size) override;
    void ShowDialog(const std::string& key, int dialogPosition, std::shared_ptr<const platform::Sprite> head,
                    std::function<void()> onDialogTap) override;
    void ShowDialogOn(platform::GameObject* target, const std::string& key, int dialogPosition, FingerStyle finger,
                      bool showDialog, std::function<void()> onDialogTap) override;

private:
    // Not owned. The controller holds this link as its last member, so the link is destroyed
    // before the state it uses.
    GuideManager& guide_;
};

}  // namespace Vexel
