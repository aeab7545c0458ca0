#pragma once
/// A template: a name and the code that builds its object tree. A copy is named after the template with
/// "(Clone)" appended, is built inactive so that its fields can be filled, and is switched on by the caller.
#include <functional>
#include <string>

namespace engine {

class Object;

struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
