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
    if (collider.IsTrigger()) triggers_.push_back(&collider);
}

void Physics2D::TriggerChanged(Collider2D& collider) {
    std::erase(triggers_, &collider);
    if (!collider.IsTrigger()) return;
    const auto later = std::find_if(triggers_.begin(), triggers_.end(),
                                    [&](const Collider2D* c) { return c->serial_ > collider.serial_; });
    triggers_.insert(later, &collider);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    std::erase(triggers_, &collider);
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

std::vector<std::pair<size_t, size_t>> Physics2D::TouchingPairs(const std::vector<Collider2D*>& taking) {
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<Shape2D> shapes;
    shapes.reserve(taking.size());
    for (Collider2D* c : taking) shapes.push_back(c->WorldShape());
    // Sweep along x: each outline meets those whose boxes are still open, and only a pair with
    // a trigger is tested, so colliders without triggers cost nothing however many there are.
    std::vector<size_t> order(taking.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return shapes[a].boundsMin().x < shapes[b].boundsMin().x; });
    std::vector<size_t> openTriggers, openOthers;
    const auto meets = [&](size_t a, size_t b) {
        if (&taking[a]->gameObject() == &taking[b]->gameObject() || !shapes[a].Overlaps(shapes[b])) return;
        pairs.emplace_back(std::min(a, b), std::max(a, b));
    };
    for (size_t next : order) {
        const float left = shapes[next].boundsMin().x;
        const auto closed = [&](size_t open) { return shapes[open].boundsMax().x < left; };
        std::erase_if(openTriggers, closed);
        std::erase_if(openOthers, closed);
        for (size_t open : openTriggers) meets(open, next);
        if (taking[next]->IsTrigger()) {
            for (size_t open : openOthers) meets(open, next);
            openTriggers.push_back(next);
        } else {
            openOthers.push_back(next);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

bool Physics2D::AnyTriggerSimulated() const {
    return std::any_of(triggers_.begin(), triggers_.end(), [](const Collider2D* c) { return c->Simulated(); });
}

void Physics2D::UpdateContacts() {
    std::vector<Collider2D*>& taking = taking_;
    taking.clear();
    if (AnyTriggerSimulated()) {
        for (Collider2D* c : colliders_) {
            if (c->Simulated()) taking.push_back(c);
        }
    }
    std::map<PairKey, Contact> current;
    std::vector<std::pair<Kind, Contact>> events;
    for (auto [i, j] : TouchingPairs(taking)) {
        Collider2D* a = taking[i];
        Collider2D* b = taking[j];
        const PairKey key{a->serial_, b->serial_};
        current.emplace(key, Contact{a, b});
        events.emplace_back(contacts_.contains(key) ? Kind::Stay : Kind::Enter, Contact{a, b});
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
