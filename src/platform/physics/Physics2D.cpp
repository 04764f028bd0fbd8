#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/ComponentCalls.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerReceiver.h"

namespace platform {

Physics2D& Physics2D::Of(Engine& engine) {
    if (auto* physics = engine.Module<Physics2D>()) return *physics;
    return engine.AddModule(std::make_unique<Physics2D>(engine));
}

void Physics2D::Add(Collider2D& collider) {
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    std::vector<Contact> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.a == &collider || it->second.b == &collider) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Contact& contact : ended) DeliverBoth(Kind::Exit, contact);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) const {
    std::vector<Collider2D*> found;
    for (Collider2D* c : colliders_) {
        if (c->Simulated() && c->OverlapPoint(point)) found.push_back(c);
    }
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) const {
    const Shape2D circle = Shape2D::Circle(center, radius);
    std::vector<Collider2D*> found;
    for (Collider2D* c : colliders_) {
        if (c->Simulated() && c->WorldShape().Overlaps(circle)) found.push_back(c);
    }
    return found;
}

void Physics2D::Deliver(Kind kind, Collider2D& self, Collider2D& other) {
    CallComponents<TriggerReceiver>(self.gameObject(), "trigger contact", [&](TriggerReceiver& receiver) {
        switch (kind) {
            case Kind::Enter: receiver.OnTriggerEnter2D(other); break;
            case Kind::Stay: receiver.OnTriggerStay2D(other); break;
            case Kind::Exit: receiver.OnTriggerExit2D(other); break;
        }
    });
}

void Physics2D::DeliverBoth(Kind kind, const Contact& contact) {
    // Enters and stays only while both still exist; an exit still reaches the side that remains.
    if (kind != Kind::Exit && (!contact.a->IsAlive() || !contact.b->IsAlive())) return;
    Deliver(kind, *contact.a, *contact.b);
    if (kind != Kind::Exit && (!contact.a->IsAlive() || !contact.b->IsAlive())) return;
    Deliver(kind, *contact.b, *contact.a);
}

void Physics2D::UpdateContacts() {
    std::vector<Collider2D*> taking;
    std::vector<Shape2D> shapes;
    for (Collider2D* c : colliders_) {
        if (!c->Simulated()) continue;
        taking.push_back(c);
        shapes.push_back(c->WorldShape());
    }
    std::map<PairKey, Contact> current;
    std::vector<std::pair<Kind, Contact>> events;
    for (size_t i = 0; i < taking.size(); ++i) {
        for (size_t j = i + 1; j < taking.size(); ++j) {
            Collider2D* a = taking[i];
            Collider2D* b = taking[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject() || !shapes[i].Overlaps(shapes[j])) continue;
            const PairKey key{a->serial_, b->serial_};
            current.emplace(key, Contact{a, b});
            events.emplace_back(contacts_.contains(key) ? Kind::Stay : Kind::Enter, Contact{a, b});
        }
    }
    std::vector<Contact> ended;
    for (auto& [key, contact] : contacts_) {
        if (!current.contains(key)) ended.push_back(contact);
    }
    // The new state is in place before any callback, so callbacks that destroy see it.
    contacts_ = std::move(current);
    for (const Contact& contact : ended) DeliverBoth(Kind::Exit, contact);
    for (auto& [kind, contact] : events) DeliverBoth(kind, contact);
}

void Physics2D::Step(FramePhase phase, double) {
    if (phase == FramePhase::AfterLateUpdate) UpdateContacts();
}

}  // namespace platform
