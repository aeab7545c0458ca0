// The page flip that turns the top stock card onto the pile, once a frame while it runs.
#include <exception>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/widgets/animation/page_flip.h"
#include "table/card.h"
#include "table/level.h"

namespace table {
namespace {

/// The flipping page lies over the pile and its card.
constexpr int PAGE_DEPTH = 150;

/// The face-up picture of a card object, or none when there is no such picture.
std::string FaceUpPicture(const engine::Scene& scene, const engine::Ref<engine::Object>& card) {
    if (!card) return {};
    std::string name = card->name() + "_";
    return scene.assets().Sprite(name) ? name : std::string();
}

}  // namespace

void Card::StartPageFlip(bool byBandage) {
    rotateCard = true;
    rotateBandageCard = byBandage;
    if (!turn_) turn_ = level().motion.Begin();
}

void Card::Update() {
    if (!rotateCard) return;
    try {
        TurnPage();
    } catch (const std::exception& failure) {
        // The flags stay set, so the flip is tried again in the next frame.
        engine::Log::Warning("<color=orange> Card.Update() " + std::string(failure.what()) + " </color>");
    }
}

void Card::TurnPage() {
    Level& lv = level();
    // A flip started by another component (a Steal, the aside card) holds the table still from its first frame.
    if (!turn_) turn_ = lv.motion.Begin();
    engine::Object* page = lv.rotationCard.TryGet();
    engine::PageFlip* flip = page ? page->Get<engine::PageFlip>() : nullptr;
    // Without the picture the card lands at once rather than holding the table still for ever.
    if (!flip) {
        EndPageFlip();
        return;
    }
    const float amount = flip->amount();
    if (amount == FLAT_PAGE) {
        flip->image = FaceUpPicture(scene(), lv.currentCardObj);
        PlacePageOnPile(*page);
        page->SetActive(true);
        // The drawn card slides over under the page, which turns the old face into the new one.
        if (lv.currentPackCardObj) {
            const double seconds = FLAT_PAGE / (lv.speedRotationCard * PAGE_SPEED_SCALE);
            engine::TweenPosition(*lv.currentPackCardObj, {lv.positionRightCards.x, lv.positionRightCards.y, 0},
                                  seconds);
        }
    }
    const float next = amount - lv.speedRotationCard * PAGE_SPEED_SCALE * static_cast<float>(clock().deltaTime());
    // Each change happens once the amount has passed its mark, however far one frame steps.
    if (amount >= FLAT_PAGE && next < FLAT_PAGE) flip->color = engine::WHITE;
    if (amount >= PAGE_EDGE && next < PAGE_EDGE) flip->image = FaceUpPicture(scene(), lv.currentPackCardObj);
    flip->SetAmount(next);
    if (next <= 0) EndPageFlip();
}

void Card::PlacePageOnPile(engine::Object& page) const {
    const Level& lv = level();
    // The page lies outside the table's own objects, which every deal clears, so it is placed by canvas units.
    const engine::Object* content = scene().Find(Level::CONTENT);
    if (!content) return;
    const engine::Vec2 pile = content->ToWorld(lv.positionRightCards);
    page.SetPosition({pile.x, pile.y, 0});
    const engine::Vec3 outer = page.parent() ? page.parent()->lossyScale() : engine::Vec3{1, 1, 1};
    const engine::Vec3 table = content->lossyScale();
    if (outer.x != 0 && outer.y != 0)
        page.SetLocalScale({table.x * lv.scalePackCards.x / outer.x, table.y * lv.scalePackCards.y / outer.y, 1});
    page.SetDepth(PAGE_DEPTH);
}

void Card::EndPageFlip() {
    Level& lv = level();
    if (engine::Object* page = lv.rotationCard.TryGet()) {
        page->SetActive(false);
        if (auto* flip = page->Get<engine::PageFlip>()) {
            flip->image.clear();
            flip->SetAmount(FLAT_PAGE);
        }
    }
    if (lv.currentPackCardObj) {
        engine::Object& drawn = *lv.currentPackCardObj;
        scene().tweens().Stop(drawn, engine::TweenProperty::Position);
        drawn.SetLocalPosition({lv.positionRightCards.x, lv.positionRightCards.y, 0});
    }
    if (rotateBandageCard) {
        FinishedMoveCard4();
    } else {
        FinishedMoveCard2();
    }
    rotateCard = false;
    rotateBandageCard = false;
    // Landed last, so that what waited for the table sees the new pile card.
    if (CardMotion::Handle turn = std::move(turn_)) turn->Land();
}

}  // namespace table
