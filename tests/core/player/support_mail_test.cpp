/*
 * Checks that asking for support opens one mail link with an escaped title, and that nothing opens
 * without a connection or an address.
 */
#include <gmock/gmock.h>

#include "player_fixture.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SupportMail : public testing::PlayerTest {
  protected:
    SupportMail() {
        handler_ =
            engine::Log::AddHandler([this](engine::LogType, std::string_view text) { lines.emplace_back(text); });
        player().supportEmail = "help@thistledown.test";
        player().title = "Thistledown: a patience + more";
    }
    // The handler writes into lines through this object, so it must not outlive it.
    ~SupportMail() override { engine::Log::RemoveHandler(handler_); }
    std::vector<std::string> lines;

  private:
    int handler_;
};

TEST_F(SupportMail, OpensTheMailProgramWithTheTitleEscapedForMail) {
    player().SendMailToSupport();
    // A space becomes %20, not a plus, and the title's own plus becomes %2b.
    EXPECT_THAT(links.opened,
                ElementsAre("mailto:help@thistledown.test?subject=Thistledown%3a%20a%20patience%20%2b%20more"));
}

TEST_F(SupportMail, OfflineItShowsTheNoInternetMessageInstead) {
    reachability.Set(false);
    player().SendMailToSupport();
    EXPECT_THAT(links.opened, IsEmpty());
    // The Russian text says that there is no internet connection and to try later.
    EXPECT_THAT(lines,
                ElementsAre("SM ServicesMessage - error_intenet (Нет подключения к интернету. Попробуйте позже.)"));
}

TEST_F(SupportMail, WithoutAnAddressNothingOpens) {
    player().supportEmail.clear();
    player().SendMailToSupport();
    EXPECT_THAT(links.opened, IsEmpty());
}

}  // namespace
}  // namespace core
