#include "platform/render/Renderer.h"

#include "platform/FieldReader.h"

namespace platform {

void Renderer::LoadFields(FieldReader& fields) {
    fields.Read("sortingLayer", sortingLayer);
    fields.Read("sortingOrder", sortingOrder);
    bool on = enabled();
    if (fields.Read("enabled", on)) SetEnabled(on);
}

}  // namespace platform
