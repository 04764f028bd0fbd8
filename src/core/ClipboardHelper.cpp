/*
 * Hands the text to the host under the copyTextToClipboard call and returns no result.
 */
#include "core/ClipboardHelper.h"

#include "platform/Engine.h"
#include "platform/services/PlatformServices.h"

namespace Vexel {

void ClipboardHelper::Copy(const std::string& text) {
    platform::PlatformServices::Of(platform::Engine::Current()).CallHost("copyTextToClipboard", text);
}

}  // namespace Vexel
