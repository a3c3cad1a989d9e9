/*
 * Collects the pairs that touch during a step and compares them with those of the step before. Add
 * fills the latest list, and Deliver sorts it, removes duplicates, sends the messages and makes it
 * the earlier list for the next step. Both lists share one key, which puts contacts before
 * overlaps and the lower serial first, so a binary search finds a pair in either.
 */
#include "engine/physics/touches_internal.hpp"

#include <algorithm>

namespace {

/// To the components of the collider's object and of its body's.
void Notify(const Collider& collider, FunctionRef<void(Component&)> message) {
    const SceneObject& own = collider.Owner();
    const SceneObject& body = collider.BodyObject();
    if (own.IsActive()) own.Notify(message);
    // One object that holds both collider and body is told once. Activity is checked only now, as
    // the first round of messages may have changed it.
    if (&body != &own && body.IsActive()) body.Notify(message);
}

}  // namespace

void TouchLog::Add(const ColliderState& first, const ColliderState& second, std::optional<Contact> contact) {
    // One order for each pair lets its two reports share a key: serials 7 and 3 are stored as 3
    // and 7. Normal and velocity are relative to the second collider, so they flip with the swap.
    if (first.serial > second.serial) {
        if (contact) contact = Contact{contact->point, -contact->normal, -contact->relativeVelocity};
        Add(second, first, contact);
        return;
    }
    latest.push_back({{first.component, &first, first.serial}, {second.component, &second, second.serial}, contact});
}

bool TouchLog::WereTouching(const ColliderState& a, const ColliderState& b) const {
    // The leading false restricts the search to contacts; a trigger's overlap does not count.
    const std::tuple key(false, std::min(a.serial, b.serial), std::max(a.serial, b.serial));
    return std::ranges::binary_search(earlier, key, {}, &Touch::Key);
}

void TouchLog::Deliver() {
    // Being stable, the sort keeps equal keys in the order they were added, and unique then keeps
    // the first.
    std::ranges::stable_sort(latest, {}, &Touch::Key);
    const auto sameKey = [](const Touch& a, const Touch& b) { return a.Key() == b.Key(); };
    latest.erase(std::unique(latest.begin(), latest.end(), sameKey), latest.end());

    // Exits go out before any stay or enter, with the contact of the earlier step. A pair that
    // turns from contact to overlap has a new key, so it exits as one and enters as the other.
    for (const Touch& touch : earlier) {
        if (!std::ranges::binary_search(latest, touch.Key(), {}, &Touch::Key)) Tell(touch, Phase::Exit);
    }
    for (const Touch& touch : latest) {
        Tell(touch, std::ranges::binary_search(earlier, touch.Key(), {}, &Touch::Key) ? Phase::Stay : Phase::Enter);
    }
    // Swapped after the messages, so WereTouching still answers for the step before while they
    // run.
    earlier.swap(latest);
    latest.clear();
}

void TouchLog::Tell(const Touch& touch, Phase phase) {
    // A collider disabled since the touch was logged ends it silently, without an exit message.
    if (!touch.first.IsCurrent() || !touch.second.IsCurrent()) return;
    Collider& first = *touch.first.collider;
    Collider& second = *touch.second.collider;
    if (const std::optional<Contact>& contact = touch.contact) {
        TellOfContact(first, second, *contact, phase);
        TellOfContact(second, first, {contact->point, -contact->normal, -contact->relativeVelocity}, phase);
    } else {
        TellOfOverlap(first, second, phase);
        TellOfOverlap(second, first, phase);
    }
}

void TouchLog::TellOfContact(Collider& own, Collider& other, const Contact& contact, Phase phase) {
    const Collision collision{other,         other.Body(),   other.BodyObject(),      own,
                              contact.point, contact.normal, contact.relativeVelocity};
    Notify(own, [&](Component& component) {
        switch (phase) {
            case Phase::Enter: return component.OnCollisionEnter(collision);
            case Phase::Stay: return component.OnCollisionStay(collision);
            case Phase::Exit: return component.OnCollisionExit(collision);
        }
    });
}

void TouchLog::TellOfOverlap(Collider& own, Collider& other, Phase phase) {
    Notify(own, [&](Component& component) {
        switch (phase) {
            case Phase::Enter: return component.OnTriggerEnter(other);
            case Phase::Stay: return component.OnTriggerStay(other);
            case Phase::Exit: return component.OnTriggerExit(other);
        }
    });
}
