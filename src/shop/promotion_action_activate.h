#pragma once
/// The promotion window: it shows one of the two promotions that the game server may run, with the promotion's
/// message or the standard text of its code, a buy button when the promotion changes shop items (else an OK
/// button), and the promoted item's badge. It keeps copies of its slot so that the headers can tell when the
/// promotion has changed under it, and it goes at once when a level is shown.
#include <array>
#include <string>
#include <string_view>

#include "core/player/action_data.h"
#include "engine/component.h"
#include "engine/object.h"

namespace shop {

class ActionActivate : public engine::Component {
  public:
    /// The description label, from the window's own object.
    static constexpr std::string_view DESCRIPTION_PATH = "Container/PopupWindow/Description/ActionDescription";
    static constexpr std::string_view BEGINNER_TERM = "Store/ActionMsg102_b";
    static constexpr std::string_view MESSAGE_TERM = "Store/ActionMsg";
    static constexpr std::string_view REASON = "Action window";

    engine::Ref<engine::Object> buyActionBtn, okActionBtn;
    int indexActionData = 0;
    std::string code = "0";
    std::string message;
    std::string image;
    float koef = 1;
    std::array<float, core::ActionData::ITEM_COUNT> koefs{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    /// Fills the window from slot `index` (0 or 1) of the store's promotion records.
    void Init(int index);
    /// The buy button's report.
    void BuySpecialOffer();
    /// True when the copies equal the record.
    bool Shows(const core::ActionData& record) const;

    /// The first object at `path` below `root` or below one of its descendants, for the windows' named parts that
    /// lie inside their frame.
    static engine::Object* FindPath(engine::Object& root, std::string_view path);

    /// The text that a promotion window shows for a record; `beginner` when either slot is for new players.
    static std::string MessageText(const core::ActionData& record, bool beginner);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace shop
