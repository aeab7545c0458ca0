// The two language settings: the language panel sets the interface's, the popup list the term store's, and the
// binding makes one choice of the player set both.
#include <gmock/gmock.h>

#include "core/language/language_binding.h"
#include "core/language/language_button.h"
#include "core/language/language_select.h"
#include "core/language/languages_switcher.h"
#include "core/menu/shell_fixture.h"
#include "core/roles/level_caption.h"
#include "core/roles/map_promotions.h"
#include "core/roles/offer_prices.h"
#include "engine/localization/localization.h"
#include "engine/localization/localization_store.h"
#include "engine/widgets/controls/popup_list.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Taps a language panel and picks from a popup list, then checks the two settings behind them:
// Localization for the interface and LocalizationStore for the terms. A choice of interface
// language is saved and reaches the map, the caption and the check marks, while a change of the
// store's language reaches the prices. Unbound, the two settings move apart from each other; after
// Bind, the name pairs carry a choice from one to the other. The fakes count calls, so a test can
// tell one refresh from none or two.
class FakeMap : public MapPromotions {
  public:
    void ActionRefresh() override { ++calls; }
    int calls = 0;
};
class FakeCaption : public LevelCaption {
  public:
    void LanguageRefresh() override { ++calls; }
    int calls = 0;
};
class FakePrices : public OfferPrices {
  public:
    void PriceUpdate() override { ++calls; }
    int calls = 0;
};

// The interface goes by English names and the term store by each language's own name, so a binding
// has to translate between them. The popup list shows the store's names in this order.
const LanguagePair PAIRS[] = {{"English", "English"}, {"Russian", "Русский"}, {"German", "Deutsch"}};

class Languages : public ShellTest {
  protected:
    Languages() {
        for (const auto& [interface, store] : PAIRS) {
            engine::Localization::Instance().AddLanguage(interface, {{"Play", "Play in " + interface}});
            engine::LocalizationStore::Instance().AddLanguage(store, {{"Store/Play", "Play in " + store}});
        }
        engine::Object& root = *scene().Find(UI_ROOT);
        AddButton(root, "Language", {400, 900}).object().Add<LanguageButton>();
        engine::Object& panel = root.AddChild("SwitchLanguage");
        // Hidden by alpha while the object stays active, which is how the language button hides it
        // too.
        panel.SetAlpha(0);
        float y = 700;
        // The empty string makes an entry without a language, whose object is named just "Entry".
        for (const char* lang : {"English", "Russian", "German", ""}) {
            engine::Button& entry = AddButton(panel, std::string("Entry") + lang, {400, y});
            entry.object().Add<LanguageSelect>().lang = lang;
            entry.object().AddChild("LanguageCheck").Add<engine::Sprite>("check");
            y -= 120;
        }
        // This mark sits under an inactive object with no LanguageSelect of its own, to show that
        // a choice elsewhere clears it as well.
        engine::Object& hidden = panel.AddChild("Retired");
        hidden.SetActive(false);
        hidden.AddChild("LanguageCheck").Add<engine::Sprite>("check");

        map = engine::RefTo(root.AddChild("MapWindow").Add<FakeMap>());
        caption = engine::RefTo(root.AddChild("LevelWindow").Add<FakeCaption>());
        prices = engine::RefTo(scene().Create("OfferCatalogue").Add<FakePrices>());
        engine::Object& list = root.AddChild("LanguageList");
        // Off until ShowList, so a test can set the store's language before the switcher first
        // fills the list.
        list.SetActive(false);
        popup = engine::RefTo(list.Add<engine::PopupList>());
        list.Add<LanguagesSwitcher>();
        Frames(1);
    }
    // Adds the binding and fills its pairs before its first frame, so they are there at its start.
    // From then on a popup choice goes to ChooseStoreLanguage.
    void Bind() {
        auto& binding = scene().Create("Languages").Add<LanguageBinding>();
        binding.languages.assign(std::begin(PAIRS), std::end(PAIRS));
        // The binding is looked up at each choice, so one must still be in the scene when the list
        // changes.
        popup->onChange.push_back(
            [this](const std::string& chosen) { scene().FindOfType<LanguageBinding>()->ChooseStoreLanguage(chosen); });
        Frames(1);
    }
    void ShowList() {
        popup->object().SetActive(true);
        Frames(1);
    }
    /// The check marks that show, by the name of their entry.
    std::vector<std::string> Checked() {
        std::vector<std::string> shown;
        // Goes by alpha, since a mark is hidden without being switched off. Marks under inactive
        // objects are left out, which is why "Retired" does not turn up in the results.
        for (engine::Object* mark : scene().FindAll("LanguageCheck"))
            if (mark->alpha() > 0) shown.push_back(mark->parent()->name());
        return shown;
    }
    static const std::string& Interface() { return engine::Localization::Instance().language(); }
    static const std::string& Store() { return engine::LocalizationStore::Instance().CurrentLanguage(); }

    engine::Ref<FakeMap> map;
    engine::Ref<FakeCaption> caption;
    engine::Ref<FakePrices> prices;
    engine::Ref<engine::PopupList> popup;
};

TEST_F(Languages, TheLanguageButtonShowsAndHidesThePanelByItsAlpha) {
    engine::Object& panel = *scene().Find("SwitchLanguage");
    Tap("Language");
    EXPECT_EQ(panel.alpha(), 1);
    // Half shown counts as shown: a tap at 0.5 hides the panel instead of completing it.
    panel.SetAlpha(0.5f);
    Tap("Language");
    EXPECT_EQ(panel.alpha(), 0);
}

TEST_F(Languages, AnEntryOfThePanelSetsTheInterfaceLanguageMarksItselfAndIsRemembered) {
    Tap("Language");
    Tap("EntryRussian");
    EXPECT_EQ(Interface(), "Russian");
    // store() is the store object, unlike Store(), which reads the term store's language. The
    // choice is kept both in that object and in the secure store.
    EXPECT_EQ(store().language, "Russian");
    EXPECT_EQ(secure.GetString("language"), "Russian");
    const auto* button = scene().Find("Language")->Get<engine::Button>();
    // Both sprite names are built from the interface's name of the language, with "_hover" added
    // for the pressed one.
    EXPECT_EQ(button->normalSprite, "language_button_Russian");
    EXPECT_EQ(button->pressedSprite, "language_button_Russian_hover");
    EXPECT_THAT(Checked(), ElementsAre("EntryRussian"));
    EXPECT_EQ(scene().Find("SwitchLanguage")->FindChild("Retired/LanguageCheck")->alpha(), 0)
        << "inactive marks are cleared too";
    EXPECT_EQ(map->calls, 1);
    EXPECT_EQ(caption->calls, 1);
    EXPECT_EQ(Store(), "English") << "the term store is not the panel's business";
    EXPECT_EQ(prices->calls, 0);

    map->object().SetActive(false);
    Tap("EntryGerman");
    EXPECT_EQ(map->calls, 1) << "a hidden map is left alone";
    // The caption is still active, so its count goes on to 2 while the hidden map stays at 1.
    EXPECT_EQ(caption->calls, 2);
}

TEST_F(Languages, AnEntryWithoutALanguageIgnoresTapsAndAnEntryMarksItselfWhenItsLanguageIsOnAsItShows) {
    Tap("Language");
    Tap("Entry");
    EXPECT_EQ(Interface(), "English");
    // Marks are built visible and no choice has been made yet, so all four show; a tap that did
    // anything would have cleared some.
    EXPECT_THAT(Checked(), ElementsAre("EntryEnglish", "EntryRussian", "EntryGerman", "Entry"));

    engine::Localization::Instance().SetLanguage("German");
    engine::Object& panel = *scene().Find("SwitchLanguage");
    // SetLanguage was called past the entries, so the marks are out of date until the panel is
    // shown again and each entry sets its own.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_THAT(Checked(), ElementsAre("EntryGerman"));
}

TEST_F(Languages, ThePopupListOffersTheTermStoresLanguagesAndSetsOnlyTheStoresLanguage) {
    // Deutsch is the third item, so opening on it shows that the list starts from the store's
    // language and not from its first item.
    engine::LocalizationStore::Instance().SetCurrentLanguage("Deutsch");
    ShowList();
    EXPECT_THAT(popup->items, ElementsAre("English", "Русский", "Deutsch"));
    EXPECT_EQ(popup->value(), "Deutsch");
    // Showing the list may already have refreshed the prices; from here the count belongs to
    // Select alone.
    prices->calls = 0;
    const std::string saved = store().language;

    popup->Select("Русский");
    EXPECT_EQ(Store(), "Русский");
    EXPECT_EQ(prices->calls, 1);
    EXPECT_EQ(Interface(), "English");
    EXPECT_EQ(store().language, saved);
}

TEST_F(Languages, ThePopupListStartsAtTheFirstLanguageWhenTheStoresIsNotListed) {
    engine::LocalizationStore::Instance().AddLanguage("Klingon", {}, false);
    engine::LocalizationStore::Instance().SetCurrentLanguage("Klingon");
    ShowList();
    EXPECT_EQ(popup->value(), "English");
    // The fallback is written back: opening the list moves the store itself from Klingon to
    // English.
    EXPECT_EQ(Store(), "English");
}

TEST_F(Languages, BoundTheStoreFollowsEveryChoiceOfTheInterfaceLanguageAndAtStart) {
    // Set before the binding exists, so the binding has to catch up at its start instead of
    // waiting for a change.
    engine::Localization::Instance().SetLanguage("Russian");
    Bind();
    EXPECT_EQ(Store(), "Русский") << "at start";
    ShowList();
    EXPECT_EQ(popup->value(), "Русский");
    prices->calls = 0;

    Tap("Language");
    Tap("EntryGerman");
    EXPECT_EQ(Store(), "Deutsch");
    EXPECT_EQ(popup->value(), "Deutsch");
    // Both the store and the list's value changed, yet the prices were refreshed once: bringing
    // the list into line does not set off a second store change.
    EXPECT_EQ(prices->calls, 1);
}

TEST_F(Languages, BoundAChoiceInThePopupListIsAChoiceOfTheInterfaceLanguageWithAllItDoes) {
    Bind();
    ShowList();
    // Start-up and binding may have counted already, so both are cleared before the choice.
    map->calls = caption->calls = 0;
    popup->Select("Deutsch");
    EXPECT_EQ(Interface(), "German");
    EXPECT_EQ(Store(), "Deutsch");
    EXPECT_EQ(store().language, "German");
    EXPECT_THAT(Checked(), ElementsAre("EntryGerman"));
    EXPECT_EQ(map->calls, 1);
    EXPECT_EQ(caption->calls, 1);

    // Without the panel on show the choice does the same.
    scene().Find("SwitchLanguage")->SetActive(false);
    // The panel's entries are inactive now, so the choice cannot depend on one of them to carry it
    // out.
    popup->Select("Русский");
    EXPECT_EQ(Interface(), "Russian");
    EXPECT_EQ(store().language, "Russian");
    EXPECT_EQ(map->calls, 2);
    EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
}  // namespace core::testing
