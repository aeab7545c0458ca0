#include "table/message_activate.h"

#include <array>

#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "table/level.h"

namespace table {
namespace {

struct Kind {
    std::string_view face;
    std::string_view term;
};

/// By the message's number.
constexpr std::array<Kind, 4> KINDS{{
    {"cat_Avatar", "Store/MsgBlueCard"},
    {"Joy_Ro", "Store/MsgBlueCardCombo"},
    {"Joy_Ro", "Store/MsgCombo"},
    {"ava_loose", "Store/Loose_Msg"},
}};

constexpr float PRESENTER_FADE = 0.2f;
constexpr double PRESENTER_FADE_DELAY = 1;
constexpr float DEFAULT_LOSE_DELAY = 3.5f;

}  // namespace

MessageActivate* MessageActivate::OfScene(const engine::Scene& scene) {
    engine::Object* bubble = scene.Find(MESSAGE_WINDOW);
    return bubble ? bubble->Get<MessageActivate>() : nullptr;
}

void MessageActivate::ShowMessage(Message message) {
    ShowMessage(static_cast<int>(message));
}

void MessageActivate::ShowMessage(int message) {
    if (message < 0 || message >= static_cast<int>(KINDS.size())) return;
    const Kind& kind = KINDS[static_cast<std::size_t>(message)];
    InitMessage(std::string(kind.face), engine::LocalizationStore::Instance().GetTermTranslation(kind.term));
}

float MessageActivate::LoseDelay() const {
    const Level* level = Level::Find(scene());
    return level ? level->delayLosePackInSecond : DEFAULT_LOSE_DELAY;
}

void MessageActivate::InitMessage(std::string nameIcon, std::string label) {
    if (engine::Object* bubble = popupMessage.TryGet()) bubble->SetActive(true);
    if (engine::Sprite* face = iconMessage.TryGet()) {
        face->object().SetAlpha(nameIcon.empty() ? 0 : 1);
        // The faces are drawn at one height; the narrow one keeps its proportions.
        const float height = face->size.y;
        face->size.x = height * (nameIcon == NARROW_FACE ? NARROW_ASPECT : 1);
        face->name = nameIcon;
    }
    if (engine::Label* text = textMessage.TryGet()) {
        text->fontSize = FONT_SIZE;
        text->text = std::move(label);
    }
    StartRoutine(HideMessage(nameIcon == LOSE_FACE ? LoseDelay() - LOSE_LEAD : delayMessage));
}

engine::Routine MessageActivate::HideMessage(float waitTime) {
    co_await engine::Seconds(waitTime);
    if (engine::Object* bubble = popupMessage.TryGet(); bubble && bubble->activeSelf()) bubble->SetActive(false);
}

void MessageActivate::ShowPresenter() {
    engine::Object* presenter = popupPresenter.TryGet();
    if (!presenter) return;
    presenter->SetActive(true);
    Invoke(
        [presenter = popupPresenter] {
            if (engine::Object* shown = presenter.TryGet()) engine::TweenAlpha(*shown, 1, PRESENTER_FADE);
        },
        PRESENTER_FADE_DELAY);
    StartRoutine(OnHidePresenter(delayPresenter));
}

engine::Routine MessageActivate::OnHidePresenter(float waitTime) {
    co_await engine::Seconds(waitTime);
    HidePresenter();
}

void MessageActivate::HidePresenter() {
    engine::Object* presenter = popupPresenter.TryGet();
    if (!presenter || !presenter->activeInHierarchy()) return;
    engine::TweenAlpha(*presenter, 0, PRESENTER_FADE, engine::Done(*this, [this] { DeactivatePresenter(); }));
}

void MessageActivate::DeactivatePresenter() {
    if (engine::Object* presenter = popupPresenter.TryGet()) presenter->SetActive(false);
}

}  // namespace table
