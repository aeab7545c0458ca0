#pragma once
/// A weak handle to a scene object or component: it tests false once its target is gone, and using it then
/// throws DeadObject, which the frame loop catches and logs like any other failure.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class DeadObject : public std::runtime_error {
  public:
    explicit DeadObject(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.weak()) {}

    /// A handle to an object or component that the scene owns.
    static Ref Of(T* target) { return target ? Ref(std::static_pointer_cast<T>(target->SharedFromThis())) : Ref(); }

    explicit operator bool() const { return TryGet() != nullptr; }
    T* TryGet() const {
        auto locked = target_.lock();
        return locked && !locked->IsGone() ? locked.get() : nullptr;
    }
    T* Get() const {
        if (T* target = TryGet()) return target;
        throw DeadObject("a handle was used after its object was destroyed");
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    const std::weak_ptr<T>& weak() const { return target_; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return !a.target_.owner_before(b.target_) && !b.target_.owner_before(a.target_);
    }
    friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

  private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
