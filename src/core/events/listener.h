#pragma once
/// A parameterless bus listener bound to the component that owns it. Its identity is the owner and the handler,
/// so the owner removes it with the same two it registered it with; it lapses when its owner is gone.
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace core {

class Listener {
  public:
    /// A method of the owner; the same method on the same owner is the same listener.
    template <class C, class Base>
    requires std::derived_from<C, Base> && std::derived_from<Base, engine::Component> Listener(C& owner,
                                                                                               void (Base::*method)())
        : owner_(owner.SharedFromThis()),
          run_([target = engine::RefTo<Base>(owner), method] { (target.Get()->*method)(); }),
          handler_(std::make_shared<Method<Base>>(method)) {}

    /// A handler that is not a method, such as a lambda; `handler` names it among the owner's listeners.
    Listener(engine::Component& owner, std::string handler, std::function<void()> run);

    bool SameAs(const Listener& other) const;
    /// True once the owning component or its object has been destroyed.
    bool OwnerGone() const;
    /// The owner's scene, or nullptr when the owner is gone.
    engine::Scene* OwnerScene() const;
    void operator()() const { run_(); }

  private:
    struct Handler {
        virtual ~Handler() = default;
        virtual bool Equals(const Handler& other) const = 0;
    };
    template <class Base>
    struct Method final : Handler {
        explicit Method(void (Base::*m)()) : method(m) {}
        bool Equals(const Handler& other) const override {
            const auto* same = dynamic_cast<const Method*>(&other);
            return same && same->method == method;
        }
        void (Base::*method)();
    };
    struct Named final : Handler {
        explicit Named(std::string n) : name(std::move(n)) {}
        bool Equals(const Handler& other) const override {
            const auto* same = dynamic_cast<const Named*>(&other);
            return same && same->name == name;
        }
        std::string name;
    };

    std::weak_ptr<engine::Component> owner_;
    std::function<void()> run_;
    std::shared_ptr<const Handler> handler_;
};

}  // namespace core
