#include "platform/ui/Text.h"

#include "platform/FieldReader.h"

namespace platform {

void Text::LoadFields(FieldReader& fields) { fields.Read("text", text); }

}  // namespace platform
