/*
 * Keeps the created colliders in creation order and answers overlap queries by testing each one
 * taking part. Once per frame UpdateContacts gathers those colliders, has TouchingPairs find the
 * touching ones, and compares the result with contacts_ from the last update: a new pair enters, a
 * known one stays, a missing one exits. Serials identify the pairs across frames and fix the order
 * of the calls. Receivers are called only after the lists are settled, since they may create or
 * destroy colliders.
 */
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
    // Serials start at 1, which leaves 0 to mean not yet created.
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
    if (collider.IsTrigger()) triggers_.push_back(&collider);
}

void Physics2D::TriggerChanged(Collider2D& collider) {
    std::erase(triggers_, &collider);
    if (!collider.IsTrigger()) return;
    // Keeps creation order: with triggers 2, 5 and 9, collider 7 goes in before 9; with no later
    // one it goes at the end.
    const auto later = std::find_if(triggers_.begin(), triggers_.end(),
                                    [&](const Collider2D* c) { return c->serial_ > collider.serial_; });
    triggers_.insert(later, &collider);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    std::erase(triggers_, &collider);
    // Gathered first and delivered after the loop, because an exit callback may destroy another
    // collider and so change contacts_ through a nested Remove.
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
    // Checked again, since the first side's callbacks may have destroyed either collider.
    if (kind != Kind::Exit && (!contact.a->IsAlive() || !contact.b->IsAlive())) return;
    Deliver(kind, *contact.b, *contact.a);
}

const std::vector<std::pair<size_t, size_t>>& Physics2D::TouchingPairs() {
    pairs_.clear();
    shapes_.clear();
    sweep_.clear();
    openTriggers_.clear();
    openOthers_.clear();
    // Each outline is computed once per update and shares its index with taking_.
    for (Collider2D* c : taking_) shapes_.push_back(c->WorldShape());
    for (size_t i = 0; i < shapes_.size(); ++i) sweep_.emplace_back(shapes_[i].boundsMin().x, i);
    std::sort(sweep_.begin(), sweep_.end());
    // Sweep along x: each outline meets those whose boxes are still open, and only a pair with
    // a trigger is tested. The open plain colliders are only read when a trigger arrives, so
    // they are pruned only then: coins piled in one stretch of floor stay linear.
    const auto meets = [&](size_t a, size_t b) {
        if (&taking_[a]->gameObject() == &taking_[b]->gameObject() || !shapes_[a].Overlaps(shapes_[b])) return;
        // The sweep meets colliders by position, so the indices are put back in creation order
        // here: 5 met before 2 becomes (2, 5).
        pairs_.emplace_back(std::min(a, b), std::max(a, b));
    };
    for (auto [left, next] : sweep_) {
        // Strictly less, so boxes that just touch still meet: one ending at x = 2 stays open for a
        // left edge of 2 and closes for 2.5.
        const auto closed = [&](size_t open) { return shapes_[open].boundsMax().x < left; };
        std::erase_if(openTriggers_, closed);
        for (size_t open : openTriggers_) meets(open, next);
        if (taking_[next]->IsTrigger()) {
            std::erase_if(openOthers_, closed);
            for (size_t open : openOthers_) meets(open, next);
            openTriggers_.push_back(next);
        } else {
            openOthers_.push_back(next);
        }
    }
    // Sorting by index turns the sweep's left-to-right order into creation order, which the events
    // then follow.
    std::sort(pairs_.begin(), pairs_.end());
    return pairs_;
}

bool Physics2D::AnyTriggerSimulated() const {
    return std::any_of(triggers_.begin(), triggers_.end(), [](const Collider2D* c) { return c->Simulated(); });
}

void Physics2D::UpdateContacts() {
    taking_.clear();
    // With no trigger taking part the list stays empty, no pairs are found, and all contacts still
    // held end below.
    if (AnyTriggerSimulated()) {
        for (Collider2D* c : colliders_) {
            if (c->Simulated()) taking_.push_back(c);
        }
    }
    std::map<PairKey, Contact> current;
    std::vector<std::pair<Kind, Contact>> events;
    for (auto [i, j] : TouchingPairs()) {
        Collider2D* a = taking_[i];
        Collider2D* b = taking_[j];
        // The lower index was created first, so a pair has the same key every frame, whichever
        // side lies further left.
        const PairKey key{a->serial_, b->serial_};
        current.emplace(key, Contact{a, b});
        // Events are only noted here; delivering them inside the loop would let callbacks disturb
        // the lists being read.
        events.emplace_back(contacts_.contains(key) ? Kind::Stay : Kind::Enter, Contact{a, b});
    }
    std::vector<Contact> ended;
    for (auto& [key, contact] : contacts_) {
        // The map is ordered by serials, so exits also come out in creation order.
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
