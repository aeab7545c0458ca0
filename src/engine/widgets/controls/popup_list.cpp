/*
 * Builds a throwaway object tree for the open list and carries the chosen value back to the
 * listeners. OnClick switches between Open and Close. Open makes a root with a blocker and one
 * entry for each item, whose button callbacks come back through a Ref to Close and Select. list_
 * alone tells whether the list is open.
 */
#include "engine/widgets/controls/popup_list.h"

#include <cmath>

#include "engine/object.h"
#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace engine {
namespace {

constexpr float TEXT_MARGIN = 16;

}  // namespace

void PopupList::Select(std::string value, bool notify) {
    // Choosing the current value again stops here, so neither the label nor the listeners are
    // touched.
    if (value == value_) return;
    value_ = std::move(value);
    ShowValue();
    if (!notify) return;
    // Copies, so that a listener may change onChange or select another value while the loop runs.
    const auto listeners = onChange;
    const std::string chosen = value_;
    for (const auto& listener : listeners)
        if (listener) scene().Guard("a popup list's listener", [&] { listener(chosen); });
}

void PopupList::ShowValue() {
    // An empty value leaves the label as it is, so a text placed there beforehand stays until
    // something is selected.
    if (Label* label = object().Get<Label>(); label && !value_.empty()) label->text = value_;
}

void PopupList::OnClick() {
    if (isOpen())
        Close();
    else
        Open();
}

void PopupList::Close() {
    if (Object* open = list_.TryGet()) open->Destroy();
    list_ = {};
}

void PopupList::Open() {
    Close();
    Object& root = scene().Create(object().name() + " List");
    root.Add<Panel>().panelDepth = PANEL_DEPTH;
    root.SetPosition(object().position());
    root.SetLocalScale(object().lossyScale());
    list_ = root.ref();

    // The entries hang below the list's object, or above it when they would leave the view.
    const Rect view = scene().view();
    const float height = itemSize.y * static_cast<float>(items.size());
    // The lower edge of the last entry if the list opened downwards: three items 80 high give a
    // local y of -40 - 240 = -280.
    const float bottom = root.ToWorld({0, -itemSize.y / 2 - height}).y;
    const float direction = bottom < view.y ? 1 : -1;
    const Ref<PopupList> self = RefTo(*this);

    Object& blocker = root.AddChild("Blocker");
    const Vec2 viewCentre = root.ToLocal(view.Centre());
    const Vec2 corner = root.ToLocal({view.x + view.width, view.y + view.height});
    blocker.SetLocalPosition({viewCentre.x, viewCentre.y, 0});
    // Twice the distance from centre to corner spans the view in the root's local units; abs keeps
    // the size positive under a mirrored scale.
    blocker.Add<TapArea>(Vec2{std::abs(corner.x - viewCentre.x) * 2, std::abs(corner.y - viewCentre.y) * 2});
    blocker.Add<Button>().onClick.push_back([self] {
        if (PopupList* popup = self.TryGet()) popup->Close();
    });

    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        Object& entry = root.AddChild(item);
        entry.SetDepth(1);
        // Counting from i + 1 leaves the place of the control itself uncovered.
        entry.SetLocalPosition({0, direction * itemSize.y * static_cast<float>(i + 1), 0});
        const bool selected = item == value_;
        const std::string& look = selected && !highlightSprite.empty() ? highlightSprite : backgroundSprite;
        if (!look.empty()) entry.Add<Sprite>(look, itemSize).type = SpriteType::Sliced;
        Label& text = entry.Add<Label>(item, fontSize, font);
        text.color = textColor;
        text.maxWidth = itemSize.x - 2 * TEXT_MARGIN;
        text.maxHeight = itemSize.y;
        text.wrap = false;
        entry.Add<TapArea>(itemSize);
        // The item is captured by copy, so later changes to items do not alter what this entry
        // selects. Closing comes first, so listeners find the list closed.
        entry.Add<Button>().onClick.push_back([self, item] {
            PopupList* popup = self.TryGet();
            if (!popup) return;
            popup->Close();
            popup->Select(item);
        });
    }
}

}  // namespace engine
