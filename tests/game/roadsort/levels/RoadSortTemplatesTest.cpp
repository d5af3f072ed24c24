// The road-sorting family's shipped templates: the level every index plays, the typed headline of a solved
// board, the level-complete screen with its city title and the level message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_typewriter.h"
#include "game/core/LevelDefinition.h"
#include "game/roadsort/levels/BoosterButton.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/PerfectTextEffect.h"
#include "game/roadsort/levels/RoadBoardTemplate.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/ui/HintActionButton.h"
#include "game/roadsort/levels/ui/NumberBadge.h"
#include "game/roadsort/levels/ui/RoadLevelCompleteUI.h"
#include "game/roadsort/levels/ui/RoadSortLevelUI.h"
#include "game/ui/LevelMessageText.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

class RoadSortTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::resetServiceStandIns(); }
    // Gives null when the template cannot be loaded instead of dereferencing it, so callers assert
    // on the result before using it.
    engine::GameObject* make(const char* path) {
        const engine::GameObject* prefab = engine::Resources::load<engine::GameObject>(path);
        return prefab ? engine::instantiate(*prefab) : nullptr;
    }

    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(RoadSortTemplatesTest, TheRoadLevelBuildsTheBoardOfItsIndex) {
    // The registry has to be filled before the level loads a layout, because the level picks its
    // board from these lists. With a single tutorial entry, index 1 is the tutorial and index 2
    // already falls past it into the regular levels of the city.
    auto* refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_1");
    refs->cityDefinitions.emplace_back("roadsort/map_1");
    refs->unlockCarBodyTypeLevelDefinitions.emplace_back("roadsort/vehicle_intro");
    refs->board = engine::AssetRef<engine::GameObject>(RoadSort::kBoardTemplatePath);
    log.clear();  // the lists were empty when the registry woke
    engine::GameObject* root = make("roadsort/road_level");
    ASSERT_NE(root, nullptr);
    auto* level = root->getComponent<RoadSort::RoadSortLevel>();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->getComponentInChildren<RoadSort::RoadLevelMapGenerator>(), nullptr);
    for (int index : {1, 2}) {
        auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
        definition->playableGlobalLevelIndex = index;
        level->levelDefinition = definition;
        // The same level is loaded twice. Without this reset the Tutorial type left by index 1
        // would still be set when index 2 loads, and the check could not tell a newly chosen type
        // from an old one.
        level->levelType = RoadSort::RoadSortLevel::LevelType::Unknown;
        level->loadLayout();
        EXPECT_EQ(level->levelType, index == 1 ? RoadSort::RoadSortLevel::LevelType::Tutorial
                                               : RoadSort::RoadSortLevel::LevelType::Regular);
        ASSERT_NE(level->board.get(), nullptr) << index;
        EXPECT_NE(level->board->transform().find("Surface"), nullptr) << "the board shows its surface";
    }
    // Covers what was logged since the clear above, so building the level and both loads must be
    // free of errors. Lines of other levels are tolerated.
    for (const engine::LogLine& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(RoadSortTemplatesTest, TheHeadlineTypesItsTitleAndSubtitleThenGoes) {
    engine::GameObject* root = make("templates/roadsort/perfect_text_effect");
    ASSERT_NE(root, nullptr);
    auto* effect = root->getComponent<RoadSort::PerfectTextEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->title && effect->subtitle);
    // The light headline rides over pale boards, white cars and yellow roads: a dark rim keeps it
    // readable on any of them.
    auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // The luminance weights add up to 1, so white gives 1 and black 0. White text with a rim of
    // 0.1 grey differs by 0.9 and passes; text of 0.65 grey with the same rim differs by 0.55 and
    // fails, although the rim itself is dark enough.
    for (engine::Text* label : {effect->title.get(), effect->subtitle.get()}) {
        EXPECT_GE(label->outlineWidth, 2.0f) << label->gameObject().name();
        EXPECT_LT(luminance(label->outlineColor), 0.2f) << label->gameObject().name();
        EXPECT_GT(luminance(label->color()) - luminance(label->outlineColor), 0.6f)
            << label->gameObject().name();
        EXPECT_GE(label->outlineColor.a, 0.9f) << label->gameObject().name();
    }
    // Taken while the effect lives: it destroys itself.
    const engine::Handle<RoadSort::PerfectTextEffect> alive(effect);
    effect->showText("Perfect!", "Roads sorted");
    effect->hideAndDestroy(3.0f);
    auto typed = [](engine::Text* label) {
        return label->gameObject().getComponent<engine::TextTypewriter>()->visibleCharacters();
    };
    // No frame has run since showText, so nothing is typed yet. One second later all 8 characters
    // of the title and all 12 of the subtitle must be visible.
    EXPECT_EQ(typed(effect->title.get()), U"");
    engine.runSeconds(1.0f);
    EXPECT_EQ(typed(effect->title.get()), U"Perfect!");
    EXPECT_EQ(typed(effect->subtitle.get()), U"Roads sorted");
    // The clock now stands at 3.5 s, past the 3 s given to hideAndDestroy. The check asks just
    // that the title is no longer whole, so it does not depend on how many letters have gone by
    // then.
    engine.runSeconds(2.5f);
    EXPECT_NE(typed(effect->title.get()), U"Perfect!") << "going letter by letter";
    // This brings the total to 6.1 s, just beyond the expected end at 6 s. The effect pointer may
    // dangle from here on, so the handle alone is consulted.
    engine.runSeconds(2.6f);
    EXPECT_FALSE(alive) << "destroyed 6 s after it showed";
}

TEST_F(RoadSortTemplatesTest, TheCompleteScreenHasAHiddenCityTitleAndTheMessageItsLabel) {
    engine::GameObject* screen = make("templates/roadsort/road_level_complete");
    ASSERT_NE(screen, nullptr);
    auto* complete = screen->getComponent<RoadSort::RoadLevelCompleteUI>();
    ASSERT_NE(complete, nullptr);
    ASSERT_TRUE(complete->cityTitle);
    // The title must start inactive, otherwise the check after showCityTitle would prove nothing.
    EXPECT_FALSE(complete->cityTitle->gameObject().activeSelf());
    complete->showCityTitle("Harborview\nComplete!", 1.0f);
    // Runs a little longer than the 1 s passed to showCityTitle. The check that follows uses
    // activeInHierarchy, which also fails if a parent of the title is inactive.
    engine.runSeconds(1.1f);
    EXPECT_TRUE(complete->cityTitle->gameObject().activeInHierarchy());
    EXPECT_EQ(complete->cityTitle->text, "Harborview\nComplete!");

    engine::GameObject* message = make("templates/ui/level_message_text");
    ASSERT_NE(message, nullptr);
    auto* text = message->getComponent<LevelMessageText>();
    // Both the component and the label it points to are needed, since the last check reads the
    // label to prove that setText reaches it.
    ASSERT_TRUE(text && text->text);
    text->setText("On the move!");
    EXPECT_EQ(text->text->text, "On the move!");
}

// The vertical extent of what an element shows, in world units: a label's laid-out lines (they may run
// past its rectangle), a button's or image's rectangle.
struct Extent {
    std::string name;
    float bottom = 0, top = 0;
};

// For a label, takes the lowest bottom and the highest top among its visible characters, converted
// from local to world space; for anything else it reads the corners of the rectangle. Sampling
// just the left corners of a character is enough while the element is not rotated. A label without
// visible characters returns 0 for both ends, which the caller detects by requiring bottom to be
// below top.
Extent extentOf(const engine::Transform& element) {
    Extent e{element.gameObject().name()};
    if (auto* label = element.gameObject().getComponent<engine::Text>()) {
        const engine::TextLayout layout = label->layout();
        bool first = true;
        for (const engine::TextCharacter& c : layout.characters) {
            if (!c.visible) continue;
            const float low = element.transformPoint({c.bottomLeft.x, c.bottomLeft.y, 0}).y;
            const float high = element.transformPoint({c.topLeft.x, c.topLeft.y, 0}).y;
            // The first visible character sets both ends rather than being compared with the
            // initial 0. For letters spanning 310 to 340, starting from 0 would give a bottom of 0
            // and report overlaps with whatever lies underneath.
            e.bottom = first ? low : std::min(e.bottom, low);
            e.top = first ? high : std::max(e.top, high);
            first = false;
        }
        return e;
    }
    // Corner 0 is at the bottom and corner 1 at the top of the same side, so two corners give the
    // whole vertical extent.
    const auto corners = engine::RectTransform::of(element.gameObject()).worldCorners();
    e.bottom = corners[0].y;
    e.top = corners[1].y;
    return e;
}

TEST_F(RoadSortTemplatesTest, TheCompleteScreensTextsAndButtonsDoNotCoverEachOther) {
    engine::GameObject* screen = make("templates/roadsort/road_level_complete");
    ASSERT_NE(screen, nullptr);
    auto* complete = screen->getComponent<RoadSort::RoadLevelCompleteUI>();
    ASSERT_NE(complete, nullptr);
    // The longest city name the maps carry, on two lines as the level shows it.
    complete->showCityTitle("Harborview\nComplete!", 0.0f);
    engine.runSeconds(0.5f);
    // Brings the rectangles up to date after the last frame and before anything is measured, so
    // the positions compared belong to one and the same layout.
    engine::RectTransform::of(*screen).refreshTree();

    std::vector<Extent> shown;
    for (const char* name : {"Title", "Hint", "CityTitle", "Continue", "Replay"}) {
        const engine::Transform* element = screen->transform().find(name);
        ASSERT_NE(element, nullptr) << name;
        // A hidden element would be measured as well, so each one has to be really on screen for
        // the comparison to mean anything.
        ASSERT_TRUE(element->gameObject().activeInHierarchy()) << name;
        shown.push_back(extentOf(*element));
        EXPECT_LT(shown.back().bottom, shown.back().top) << name << " shows something";
    }
    // Starting b at a + 1 compares each pair once, 10 pairs for the five elements. Extents that
    // merely touch are accepted: [0, 40] and [40, 80] pass, [0, 41] and [40, 80] fail. Horizontal
    // positions are not considered, so two elements placed side by side at the same height would
    // fail here.
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_TRUE(shown[a].top <= shown[b].bottom || shown[b].top <= shown[a].bottom)
                << shown[a].name << " [" << shown[a].bottom << ", " << shown[a].top << "] and "
                << shown[b].name << " [" << shown[b].bottom << ", " << shown[b].top << "] overlap";
}

// The road HUD holds its booster panel (fill, then erase, each with its stored count and usage), the
// star-paid hint button with its badge, and the solve and developer buttons, hidden until their flags
// say otherwise.
TEST_F(RoadSortTemplatesTest, TheRoadHudCarriesTheBoostersTheHintAndTheFlaggedButtons) {
    // The template itself is inspected, not an instance of it, so the flags and references read
    // below are the ones stored in the content, before any component has started and changed them.
    const engine::GameObject* prefab =
        engine::Resources::load<engine::GameObject>("templates/roadsort/road_level_hud");
    ASSERT_NE(prefab, nullptr);
    auto* hud = prefab->getComponent<RoadSort::RoadSortLevelUI>();
    ASSERT_NE(hud, nullptr);
    // The HUD does not hold the panel as this type, so the cast also proves which kind of panel
    // the template carries; null means another kind or none.
    auto* panel = dynamic_cast<RoadSort::BoostersPanel*>(hud->boostersPanel.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->boosterButtons.size(), 2u);
    struct Expected {
        RoadSort::BoosterButton::BoosterType type;
        const char* countKey;
        const char* usageKey;
    };
    // The order is part of the check: entry i is compared with button i, so swapping the two
    // buttons in the template fails on the type and on both keys.
    const Expected expected[] = {
        {RoadSort::BoosterButton::BoosterType::Fill, "Booster_Fill", "Booster_Fill_Usage"},
        {RoadSort::BoosterButton::BoosterType::Erase, "Booster_Erase", "Booster_Erase_Usage"}};
    for (size_t i = 0; i < 2; ++i) {
        RoadSort::BoosterButton* button = panel->boosterButtons[i].get();
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->boosterType, expected[i].type) << i;
        // These assert instead of expect because the key comparisons below dereference both
        // counters.
        ASSERT_TRUE(button->count) << i;
        ASSERT_TRUE(button->usageCount) << i;
        EXPECT_EQ(button->count->key, expected[i].countKey);
        EXPECT_EQ(button->usageCount->key, expected[i].usageKey);
        EXPECT_TRUE(button->numberBadge && button->button && button->text && button->icon) << i;
    }
    std::vector<RoadSort::HintActionButton*> hints;
    // The cast is there because findAll is handed a mutable transform while the loaded template is
    // const. Requiring exactly one result catches a missing hint button as well as a duplicated
    // one.
    TransformUtils::findAll(&const_cast<engine::GameObject*>(prefab)->transform(), hints, true);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_TRUE(hints[0]->numberBadge);
    ASSERT_TRUE(hud->solveButton);
    // activeSelf looks at the button's own flag, which is what the template stores, whatever state
    // its parents are in.
    EXPECT_FALSE(hud->solveButton->activeSelf());
    EXPECT_EQ(hud->debugButtons.size(), 2u);
    for (const auto& button : hud->debugButtons)
        EXPECT_TRUE(button && !button->activeSelf());
    ASSERT_TRUE(hud->cityTitleText);
    EXPECT_FALSE(hud->cityTitleText->gameObject().activeSelf());
    EXPECT_EQ(log.count("road_level_hud"), 0u) << "the template loads without an error";
}

}  // namespace
