/*
 * Turns the clickEvent list of the scene data into calls and replays them in list order on each
 * tap. Loading must come first; without it a tap does nothing.
 */
#include "core/ClickAble.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"

namespace Vexel {

void ClickAble::LoadFields(platform::FieldReader& fields) {
    const nlohmann::json* calls = fields.Raw("clickEvent");
    // The list is optional.
    if (!calls) return;
    if (!calls->is_array()) fields.Fail("clickEvent", "expected a list of {target, message, argument}");
    for (auto& entry : *calls) {
        if (!entry.is_object()) fields.Fail("clickEvent", "expected a list of {target, message, argument}");
        Call call;
        call.target = fields.ResolveReference("clickEvent", entry.value("target", nlohmann::json()));
        // A missing key gives an empty text, which the check below reports for the message.
        call.message = entry.value("message", "");
        call.argument = entry.value("argument", "");
        if (call.message.empty()) fields.Fail("clickEvent", "every call needs a \"message\"");
        clickEvent.push_back(std::move(call));
    }
}

void ClickAble::OnColliderTap() {
    for (auto& call : clickEvent) {
        // A call without a target is skipped; the later ones still run.
        if (call.target) call.target->SendMessage(call.message, call.argument);
    }
}

}  // namespace Vexel
