// The teardown of a level, before a retry or on the way back to the map: every object that a deal made goes, no
// magic card stays active or held aside, the star marks go dark and the removers hide.
#include <fmt/format.h>

#include <array>

#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/guarded.h"
#include "table/level.h"

namespace table {
namespace {

constexpr const char* DARK_STAR = "star_4_disabled";
constexpr std::array<std::string_view, 6> STAR_MARKS{"OneStar",   "TwoStar",    "TwoStar2",
                                                     "ThreeStar", "ThreeStar2", "ThreeStar3"};
constexpr const char* BOOSTER_GLOW = "Blik";

}  // namespace

void Level::ClearLevel(bool background) {
    const auto section = [background](const char* name, auto&& step) {
        Guarded(fmt::format("### Try_Catch_Exeption ClearLevel({}) #{}# ", background ? "True" : "False", name), step);
    };
    section("Init", [&] {
        if (engine::Picture* picture = levelBG.TryGet(); picture && background) picture->name.clear();
        if (engine::Label* full = lifeTimerFull.TryGet()) full->object().SetAlpha(0);
        if (engine::Label* countdown = lifeTimerLabel.TryGet()) {
            countdown->object().SetAlpha(0);
            countdown->text.clear();
        }
    });
    section("Удаление динамически созданных объектов с уровня", [this] {
        // Inactive objects included, which a lookup by name would not see.
        if (engine::Object* content = ContentObject())
            for (const auto& child : content->children())
                child->Destroy();
    });
    // Whatever moved or waited belongs to the table that has gone.
    motion.Reset();
    verdictWaiting_ = false;
    StopAttemptRoutines();
    if (core::SocialManager* store = core::SocialManager::Instance) store->is_magic.fill(false);
    section("Отключаем действие магических карт", [this] {
        if (engine::Object* next = magicNextCard.TryGet(); next && next->activeSelf()) next->SetActive(false);
        engine::Object* aside = magicBackupCard.TryGet();
        if (!aside || !aside->activeSelf()) return;
        for (const auto& child : aside->children())
            if (child->name() != aside->name()) child->Destroy();
        deferred = false;
        backupCard = -1;
        backupCardObj = nullptr;
        aside->SetActive(false);
    });
    section("Прогресс-бар со звездами", [this] {
        for (std::string_view name : STAR_MARKS)
            if (engine::Object* mark = scene().Find(name))
                if (auto* sprite = mark->Get<engine::Sprite>()) sprite->name = DARK_STAR;
    });
    section("Восстановление и скрытие бустеров", [this] {
        for (const auto* remover : {&bandageBooster, &lockBooster, &lianaBooster, &branchBooster, &chainBooster}) {
            engine::Object* button = remover->TryGet();
            if (!button) continue;
            if (engine::Object* glow = button->FindChild(BOOSTER_GLOW)) glow->SetAlpha(1);
            if (auto* area = button->Get<engine::TapArea>()) area->SetEnabled(true);
            button->SetActive(false);
        }
    });
    if (engine::Object* panel = actionPanel.TryGet()) panel->SetActive(false);
    if (engine::Object* container = wndLevelContainer.TryGet()) container->SetActive(false);
}

}  // namespace table
