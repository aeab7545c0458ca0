/*
 * Small lookups and screen changes for the level's windows, most of which treat a missing object
 * as nothing to do. Finders return nullptr for the caller to test, while Show and SetLabel leave
 * the scene unchanged. Nothing is cached here, so each call searches again or asks the current
 * instance.
 */
#include "flow/common/level_flow.h"

#include "core/layout/reposition_layout.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/layout/layout.h"

namespace flow {

online::DevtodevTarnwick* Counters(const engine::Scene& scene) {
    return scene.FindOfType<online::DevtodevTarnwick>();
}

table::Level* ActiveLevel(const engine::Scene& scene) {
    engine::Object* window = scene.Find(table::Level::LEVEL_WINDOW);
    return window ? window->Get<table::Level>() : nullptr;
}

// Prefers a RepositionLayout, which is told to reposition directly. Failing that, the climb starts
// at the button's parent and flags only the nearest Layout, so outer layouts are not marked.
void RelayoutRowOf(engine::Object& button) {
    if (auto* row = button.GetInParent<core::RepositionLayout>()) {
        row->InvokeReposition();
        return;
    }
    // The row may be laid out by a plain layout of its own.
    for (engine::Object* at = button.parent(); at; at = at->parent())
        if (auto* layout = at->Get<engine::Layout>()) {
            layout->repositionNow = true;
            return;
        }
}

engine::Object* OpenWindow(const engine::Template& window) {
    core::GameManager* manager = core::GameManager::Instance();
    if (!manager || !window) return nullptr;
    return manager->AddWindow(window, false);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

void SetLabel(const engine::Scene& scene, std::string_view name, std::string text) {
    if (engine::Object* found = scene.Find(name))
        if (auto* label = found->Get<engine::Label>()) {
            // The key is emptied along with the change, so the label holds plain text and no key
            // beside it.
            label->key.clear();
            label->text = std::move(text);
        }
}

std::string Term(std::string_view term) {
    return engine::LocalizationStore::Instance().GetTermTranslation(term);
}

}  // namespace flow
