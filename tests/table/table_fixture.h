#pragma once
// The level screen with what the card tests look at: the sounds the table plays, the overlays a card shows, the
// slots of the dealt copy, and a move played to its landing.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "table/card.h"
#include "table/level_fixture.h"

namespace table::testing {

/// Writes down every clip played.
class RecordingAudio : public engine::SilentAudio {
  public:
    void Play(std::string_view clip, float) override { played.emplace_back(clip); }
    std::vector<std::string> played;
};

class TableTest : public LevelTest {
  protected:
    /// Long enough for a flight to the pile, a page flip and the uncovering after them.
    static constexpr double MOVE_SECONDS = 0.5;

    TableTest() { scene().SetAudio(audio); }

    ItemCard& Slot(int slot) const { return level().level.cards.at(static_cast<std::size_t>(slot)); }
    Card& CardOf(int slot) const { return *CardObject(slot).Get<Card>(); }
    /// Taps a card and lets the move land.
    void Play(int slot) {
        TapCard(slot);
        RunFor(MOVE_SECONDS);
    }
    void DrawStock() { Play(level().currentPackCard); }
    static bool Shown(const engine::Ref<engine::Object>& overlay) { return overlay && overlay->activeSelf(); }
    int Played(std::string_view clip) const {
        return static_cast<int>(std::ranges::count(audio.played, std::string(clip)));
    }

    RecordingAudio audio;
};

}  // namespace table::testing
