/*
 * Builds the popup that asks for a rating: a row of stars, a text and two buttons. The stars are
 * plain sprites without tap areas, so the choice is made with the buttons. All handlers go to the
 * one core::RateUs on the root, which gets the winner template and the store host before any
 * button is wired.
 */
#include "scene/windows/rate_window.h"

#include "core/shell/rate_us.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{920, 1040};
// Must stay odd: with an even count the row would have no true middle and would sit off centre.
constexpr int STARS = 5;
constexpr float STARS_Y = 270;
constexpr float STAR_PITCH = 132;
/// The middle star stands a little higher and larger, like a crown.
constexpr float STAR_ARCH = 24;
constexpr float STAR_SCALE = 0.9f;
constexpr float MIDDLE_STAR_SCALE = 1.1f;
constexpr float TEXT_Y = 40;
constexpr engine::Vec2 TEXT_BOX{700, 240};
constexpr float TEXT_SIZE = 46;
constexpr float RATE_Y = -200;
constexpr engine::Vec2 RATE_SIZE{440, 170};
constexpr float RATE_TEXT_SIZE = 66;
constexpr float LATER_Y = -370;
constexpr engine::Vec2 LATER_SIZE{320, 130};
constexpr float LATER_TEXT_SIZE = 48;

}  // namespace

engine::Template RateWindowTemplate(engine::Template winner, std::string storeHost) {
    return {RATE_WINDOW, [winner = std::move(winner), storeHost = std::move(storeHost)](engine::Object& root) {
                theme::WindowLook look;
                look.size = WINDOW_SIZE;
                look.title = theme::Words::Key("Rate/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& rate = root.Add<core::RateUs>();
                // The captures are constant inside the builder, so this copies the template and
                // leaves the builder's own intact for another window.
                rate.wndWinner = winner;
                rate.storeHost = storeHost;

                constexpr int HALF = STARS / 2;  // the middle star of an odd row
                for (int i = 0; i < STARS; ++i) {
                    // Runs from -2 to 2, which puts the stars at x = -264, -132, 0, 132 and 264.
                    const int fromMiddle = i - HALF;
                    engine::Object& star = parts.content.AddChild("Star");
                    // The rise shrinks by one step for each star away from the middle: 0, 24, 48,
                    // 24, 0. Added to STARS_Y, this gives heights of 270, 294, 318, 294 and 270,
                    // so the row forms an arch.
                    const float arch = STAR_ARCH * static_cast<float>(HALF - std::abs(fromMiddle));
                    star.SetLocalPosition({STAR_PITCH * static_cast<float>(fromMiddle), STARS_Y + arch, 0});
                    star.SetLocalScale(fromMiddle == 0 ? MIDDLE_STAR_SCALE : STAR_SCALE);
                    star.SetDepth(theme::depth::CONTENT);
                    star.Add<engine::Sprite>("star_gold");
                }
                engine::Label& text = theme::AddLabel(parts.content, "Text", theme::Words::Key("Rate/Text"),
                                                      theme::TextStyle::Body, TEXT_SIZE, TEXT_BOX);
                text.object().SetLocalPosition({0, TEXT_Y, 0});

                const auto self = engine::RefTo(rate);
                engine::Button& rateButton =
                    theme::AddButton(parts.content, "RateButton", theme::ButtonStyle::Main,
                                     theme::Words::Key("Rate/Rate"), RATE_SIZE, RATE_TEXT_SIZE);
                rateButton.object().SetLocalPosition({0, RATE_Y, 0});
                rateButton.onClick.push_back([self] {
                    if (self) self->Rate();
                });
                engine::Button& later = theme::AddButton(parts.content, "LaterButton", theme::ButtonStyle::Other,
                                                         theme::Words::Key("Rate/Later"), LATER_SIZE, LATER_TEXT_SIZE);
                later.object().SetLocalPosition({0, LATER_Y, 0});
                // Closing the window counts as "later": both buttons get the same handler. The
                // handler copies self, not the loop's pointer, and tests it in case the component
                // has gone before the tap.
                for (engine::Button* declines : {&later, parts.close})
                    declines->onClick.push_back([self] {
                        if (self) self->Exit(true);
                    });
            }};
}

}  // namespace scene
