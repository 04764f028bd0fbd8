/*
 * Ties a collider to the physics module: OnCreate registers it, which gives it a nonzero serial,
 * and OnDestroy takes it out again.
 */
#include "platform/physics/Collider2D.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace platform {

bool Collider2D::CompareTag(std::string_view tag) const { return gameObject().tag == tag; }

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (serial_ == 0) return;  // not created yet: the physics reads it when it is
    if (auto* physics = engine().Module<Physics2D>()) physics->TriggerChanged(*this);
}

void Collider2D::LoadFields(FieldReader& fields) {
    fields.Read("offset", offset);
    // Read into a local so the change goes through SetTrigger, which also updates the physics'
    // trigger list.
    bool trigger = isTrigger_;
    if (fields.Read("isTrigger", trigger)) SetTrigger(trigger);
    bool on = enabled();
    if (fields.Read("enabled", on)) SetEnabled(on);
}

void Collider2D::OnCreate() { Physics2D::Of(engine()).Add(*this); }

void Collider2D::OnDestroy() {
    // Module, unlike Of, does not add the physics just to remove from it.
    if (auto* physics = engine().Module<Physics2D>()) physics->Remove(*this);
}

}  // namespace platform
