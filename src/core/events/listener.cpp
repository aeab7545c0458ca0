/*
 * Holds its owner weakly, so being registered does not keep a component alive; each query looks at
 * the owner's present state.
 */
#include "core/events/listener.h"

#include "engine/object.h"

namespace core {

Listener::Listener(engine::Component& owner, std::string handler, std::function<void()> run)
    : owner_(owner.SharedFromThis()), run_(std::move(run)), handler_(std::make_shared<Named>(std::move(handler))) {}

bool Listener::SameAs(const Listener& other) const {
    // Compares ownership rather than locked pointers, so two different owners stay distinct even
    // after both are destroyed.
    const bool sameOwner = !owner_.owner_before(other.owner_) && !other.owner_.owner_before(owner_);
    return sameOwner && handler_->Equals(*other.handler_);
}

bool Listener::OwnerGone() const {
    const auto owner = owner_.lock();
    return !owner || owner->IsGone() || owner->object().IsGone();
}

engine::Scene* Listener::OwnerScene() const {
    return OwnerGone() ? nullptr : &owner_.lock()->scene();
}

}  // namespace core
