/*
 * Builds the shop in the test scene and replays its restarts. The constructor sets up the payment
 * and ad services before it creates the purchaser, the ads and the offers. Tests then call
 * ShopFrames to bring payments in and Requests to take out what the recording server was sent.
 */
#include "shop/shop_fixture.h"

#include <fmt/format.h>

#include "core/storage/player_prefs_extend.h"
#include "core/storage/store_saver.h"

namespace shop::testing {

engine::Routine RecordingServer::GoldData(std::string target, std::string lot, std::string transactionID, std::string) {
    requests.push_back(fmt::format("GoldData({},{},{})", target, lot, transactionID));
    co_return;
}

ShopTest::ShopTest() {
    core::OfferGameSaver::storeSaver.reset();
    NewStore();
    services.ads = &adService;
    recording_ = &scene().Create("RecordingServer").Add<RecordingServer>();
    store().gameServer = engine::RefTo<core::GameServer>(*recording_);
    engine::Object& manager = *scene().Find("GameManager");
    purchaser_ = &scene().Create("Purchaser").Add<Purchaser>();
    ads_ = &manager.Add<AdManager>();
    ads_->androidGameId = "game-7";
    engine::Object& holder = scene().Create("OfferController");
    // Inactive while the controller is added, so that its catalogue is in place before the object
    // becomes active.
    holder.SetActive(false);
    offers_ = &holder.Add<OfferController>();
    offers_->offersConfig = OffersConfig::Stored();
    holder.SetActive(true);
}

ShopTest::~ShopTest() {
    // Static members outlive the fixture, so they are put back for the next test.
    Purchaser::allPrices.clear();
    core::OfferGameSaver::storeSaver.reset();
    OfferController::isOffersTurnedOn = true;
}

void ShopTest::NewStore() {
    // The new store reads the file the old one left; the services' pointer must follow, as the old
    // object is deleted here.
    payments_ = std::make_unique<platform::SandboxPayments>(folder / platform::SandboxPayments::FILE_NAME, wallClock,
                                                            RECEIPT_KEY);
    services.payments = payments_.get();
}

void ShopTest::NewPurchaser() {
    purchaser_->object().Destroy();
    Frames(1);
    purchaser_ = &scene().Create("Purchaser").Add<Purchaser>();
}

void ShopTest::ShopFrames(int count) {
    for (int i = 0; i < count; ++i) {
        payments_->Poll();
        Frames(1);
    }
}

std::vector<std::string> ShopTest::Requests() {
    std::vector<std::string> taken;
    taken.swap(recording_->requests);
    return taken;
}

void ShopTest::Promote(const char* slot, const char* code, float koef) {
    core::ActionData& record = store().ActionData[slot];
    record.Code = code;
    record.Koefs.fill(koef);
}

}  // namespace shop::testing
