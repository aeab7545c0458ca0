/*
 * Fills the promotion window from one of the store's promotion records and reports its use to
 * analytics. Init copies the record, writes the description and chooses between the buy and OK
 * buttons; Shows later compares those copies with a record to tell whether the window is still
 * current. MessageText and FindPath are static and need no window. Update removes the window as
 * soon as the scene has a level.
 */
#include "shop/promotion_action_activate.h"

#include <stdexcept>

#include "core/player/social_manager.h"
#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "table/level.h"

namespace shop {
namespace {

/// The codes that change shop items, whose window offers to buy.
constexpr std::array<std::string_view, 3> BUYING_CODES{core::ActionCode::CheaperAll, core::ActionCode::CheaperFirstTwo,
                                                       core::ActionCode::MoreGold};

bool Buying(std::string_view code) {
    for (std::string_view buying : BUYING_CODES)
        if (code == buying) return true;
    return false;
}

// Turns each backslash followed by the letter n, two characters in the message, into one real line
// break. The search resumes just after the break it put in.
std::string LineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void Show(const engine::Ref<engine::Object>& button, bool shown) {
    if (engine::Object* object = button.TryGet()) object->SetActive(shown);
}

}  // namespace

// Searches depth first: root itself, then each child's whole subtree in turn. A deep match under
// the first child therefore wins over a shallow one under the second. Null when nothing matches.
engine::Object* ActionActivate::FindPath(engine::Object& root, std::string_view path) {
    if (engine::Object* found = root.FindChild(path)) return found;
    for (const auto& child : root.children())
        if (engine::Object* found = FindPath(*child, path)) return found;
    return nullptr;
}

std::string ActionActivate::MessageText(const core::ActionData& record, bool beginner) {
    // The record's own message comes first, even for beginners; the beginner text comes next, and
    // the text of the code last.
    if (!record.Message.empty()) return LineBreaks(record.Message);
    engine::Localization& terms = engine::Localization::Instance();
    if (beginner) return terms.Get(BEGINNER_TERM);
    // The discount on the first two items reads like the discount on all of them.
    const std::string_view code =
        record.Code == core::ActionCode::CheaperFirstTwo ? core::ActionCode::CheaperAll : record.Code;
    return terms.Get(std::string(MESSAGE_TERM) + std::string(code));
}

void ActionActivate::Init(int index) {
    core::SocialManager* store = core::SocialManager::Instance;
    // Without a store the window keeps its default values and texts.
    if (!store) return;
    indexActionData = index;
    const core::ActionData& record = store->ActionData[std::to_string(index)];
    code = record.Code;
    message = record.Message;
    image = record.Image;
    koef = record.Koef;
    koefs = record.Koefs;

    // Both slots are asked, whichever one is shown, so a beginner promotion in slot 1 also changes
    // the standard text of slot 0.
    const bool beginner = store->ActionData["0"].type == core::TypeAction::Beginner ||
                          store->ActionData["1"].type == core::TypeAction::Beginner;
    engine::Object* description = FindPath(object(), DESCRIPTION_PATH);
    engine::Label* label = description ? description->Get<engine::Label>() : nullptr;
    // The path must match the prefab; a renamed part ends here with an exception, after the copies
    // are made but before any text or button changes.
    if (!label) throw std::runtime_error("the promotion window has no description at " + std::string(DESCRIPTION_PATH));
    label->key.clear();
    label->text = MessageText(record, beginner);

    // The buttons are switched only in a window that has a buy button; then exactly one of the two
    // is asked to show. Elsewhere the OK button stays as it was.
    if (buyActionBtn) {
        const bool buying = Buying(code);
        Show(okActionBtn, !buying);
        Show(buyActionBtn, buying);
    }
    store->ActionCalculation(nullptr);
}

bool ActionActivate::Shows(const core::ActionData& record) const {
    // Exact comparison of the floats is enough, because Init assigns them unchanged from the
    // record. The slot number and the promotion's type take no part.
    return code == record.Code && message == record.Message && image == record.Image && koef == record.Koef &&
           koefs == record.Koefs;
}

void ActionActivate::BuySpecialOffer() {
    if (online::DevtodevTarnwick* analytics = online::DevtodevTarnwick::_instance) analytics->SpecialOfferBuy();
}

void ActionActivate::Start() {
    // Names this window as the reason for a purchase from the moment it starts, not when the
    // button is pressed. Without analytics both reports do nothing.
    if (online::DevtodevTarnwick* analytics = online::DevtodevTarnwick::_instance)
        analytics->reasonBuyingSale = std::string(REASON);
}

void ActionActivate::Update() {
    // A level covers the window's reason to be; it goes without its slide.
    if (table::Level::Find(scene())) object().Destroy();
}

}  // namespace shop
