/*
 * Restarts a bird's flights as it starts and keeps its wing clip running every frame.
 */
#include "meta/creatures/eagle.h"

#include "engine/object.h"

namespace meta {
namespace {

// Searches depth first from the root; an object of that name without an Eagle does not end the
// search.
Eagle* FindBird(engine::Object& root, std::string_view name) {
    if (root.name() == name)
        if (auto* bird = root.Get<Eagle>()) return bird;
    for (const auto& child : root.children())
        if (Eagle* found = FindBird(*child, name)) return found;
    return nullptr;
}

}  // namespace

void Eagle::Start() {
    animator = engine::Ref<engine::NamedAnimation>::Of(object().Get<engine::NamedAnimation>());
    EagleActivate();
}

void Eagle::Update() {
    if (engine::NamedAnimation* wings = animator.TryGet()) wings->CrossFade(FLAP);
}

void MapBirdActivate::OnEnable() {
    if (Eagle* found = FindBird(object(), bird); found && found->object().activeInHierarchy()) found->EagleActivate();
}

}  // namespace meta
