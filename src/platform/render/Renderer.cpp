/*
 * Loads the sorting fields and keeps the list of enabled renderers, which DrawOrder::DrawList
 * reads, in step with enabling and disabling.
 */
#include "platform/render/Renderer.h"

#include "platform/EnabledComponents.h"
#include "platform/FieldReader.h"

namespace platform {

void Renderer::LoadFields(FieldReader& fields) {
    fields.Read("sortingLayer", sortingLayer);
    fields.Read("sortingOrder", sortingOrder);
    bool on = enabled();
    if (fields.Read("enabled", on)) SetEnabled(on);
}

void Renderer::OnEnable() { EnabledComponents<Renderer>::Add(*this); }

void Renderer::OnDisable() { EnabledComponents<Renderer>::Remove(*this); }

}  // namespace platform
