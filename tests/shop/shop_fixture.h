#pragma once
// The online tests' scene with the shop's services: the test store and the test video service over a temporary
// folder, the purchaser and the ad wrapper on "GameManager", the offers controller with the shipped catalogue, and
// a game server that records each request the store sends and answers none.
#include <memory>
#include <string>
#include <vector>

#include "online/online_fixture.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_payments.h"
#include "shop/ads/ad_manager.h"
#include "shop/offers/offer_controller.h"
#include "shop/store/purchaser.h"

namespace shop::testing {

/// Records "GoldData(target,lot,transaction)" and the other requests by name.
class RecordingServer : public online::testing::FakeGameServer {
  public:
    std::vector<std::string> requests;
    engine::Routine GoldData(std::string target, std::string lot, std::string transactionID, std::string) override;
};

class ShopTest : public online::testing::OnlineTest {
  protected:
    static constexpr const char* RECEIPT_KEY = "ecvLCicD0rjG1ZWedYURx0A+GQuvLYF5dRnhjnppB44=";

    ShopTest();
    ~ShopTest() override;

    /// The test store of a fresh start, reading what the last one kept.
    void NewStore();
    /// A new purchaser in place of the old one, as after a restart.
    void NewPurchaser();
    /// Frames, with the test store's answers taken at the start of each.
    void ShopFrames(int count = 1);
    /// The requests sent since the last call.
    std::vector<std::string> Requests();
    /// Sets a promotion slot's code and one factor for every lot.
    void Promote(const char* slot, const char* code, float koef);

    Purchaser& purchaser() { return *purchaser_; }
    AdManager& ads() { return *ads_; }
    OfferController& offers() { return *offers_; }
    platform::SandboxPayments& store_payments() { return *payments_; }

    std::unique_ptr<platform::SandboxPayments> payments_;
    platform::SandboxAds adService{folder / platform::SandboxAds::FILE_NAME, wallClock};
    RecordingServer* recording_ = nullptr;

  private:
    Purchaser* purchaser_ = nullptr;
    AdManager* ads_ = nullptr;
    OfferController* offers_ = nullptr;
};

}  // namespace shop::testing
