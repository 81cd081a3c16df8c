/*
 * Exercises views, text, layout, loading screens and smaller widgets in a gallery scene, much as a
 * player meets them: through taps, shown objects, screen points and text. The fixture registers
 * two enum-based components, loads the scene and steps one frame. A test then finds a component by
 * its path, acts on it and steps or runs the game, since much of the work is done in later frames.
 * Some tests spawn further objects from JSON to build the setup they need. Handlers add to notes,
 * from which the order and number of calls are read.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "ui/layout/rich_text_sizer.h"
#include "ui/layout/sprite_fitting.h"
#include "ui/layout/ui_follow_target.h"
#include "ui/loading/tamsel_overlay_loading.h"
#include "ui/loading/tamsel_scene_manager.h"
#include "ui/loading/ui_loading_overlay.h"
#include "ui/tab/ui_tab_controller.h"
#include "ui/text/color_define_database.h"
#include "ui/text/ui_text_pic.h"
#include "ui/text/ui_time_remain_countdown.h"
#include "ui/ui_test.h"
#include "ui/view/ui_view.h"
#include "ui/widget/ui_drop_down_enum.h"
#include "ui/widget/ui_interaction.h"

namespace {

using testing::ElementsAre;

// Declared out of order on purpose: the drop-down must list the names by value, as Spring, Summer,
// Autumn, and not as they are written here.
NAMED_ENUM(Season, Autumn = 2, Spring = 0, Summer = 1);
// A template cannot be named in JSON, so each instance gets a class of its own whose name the
// spawned objects use.
class SeasonDropDown : public UIDropDownEnum<Season> {};
class SeasonTabs : public UITabController<Season> {};

class GalleryTest : public UiTest {
protected:
    GalleryTest() {
        // Comes before anything that names these components is created.
        RegisterComponents<SeasonDropDown, SeasonTabs>();
        game.LoadScene("widget_gallery");
        game.Step();
    }

    RectTransform& RectOf(std::string_view path) { return game.Find(path).GetRect(); }
};

TEST_F(GalleryTest, ViewsTakeTurnsAndAreTouchedOnlyOnceShown) {
    const auto views = game.Find<UIViewManager>("Views");
    const auto home = views->GetViewByName<UIView>("home"), shop = views->GetViewByName<UIView>("shop");
    // Before InitAllViews a show has no effect and, as the last check of the test shows, is not
    // recorded either.
    views->ShowView("home");
    game.Run(1);
    EXPECT_FALSE(home->IsVisible()) << "not initialised";

    views->InitAllViews();
    views->ShowView("home", 7);
    game.Run(1);
    game.Screenshot("widget_gallery");
    EXPECT_FALSE(views->ShowView("attic"));
    game.ExpectError("No ViewController with name attic");

    game.Tap("Home/Next");
    // In the middle of the change both views are on the way, one out and one in. The incoming one
    // takes no touches until it is fully shown.
    game.Run(0.15f);
    EXPECT_EQ(home->GetVisibilityState(), VisibilityState::Hiding);
    EXPECT_EQ(shop->GetVisibilityState(), VisibilityState::Showing);
    EXPECT_FALSE(shop->GraphicRaycaster()->IsEnabled());
    game.Run(0.5f);
    EXPECT_FALSE(home->IsVisible());
    // Views differ in what hiding does: home stays active while invisible, whereas shop, below, is
    // switched off.
    EXPECT_TRUE(home->GetObject().IsActive());

    game.Tap("Shop/Next");
    game.Run(0.5f);
    EXPECT_FALSE(shop->GetObject().IsActive());
    EXPECT_TRUE(game.IsShown("Home/Title"));
    // The way back passes no new parameter, so home still has the 7 from its first show.
    EXPECT_EQ(home->RequireParameter<int>(), 7);

    // Neither a repeated show nor a way back is noted.
    views->ShowView("home");
    views->ShowView("shop", {}, true);
    // The rightmost entry is the top of the stack. It holds the first show after initialisation
    // and the two taps on Next, but neither of the two calls above.
    EXPECT_EQ(views->LastShownView(), std::stack<std::string>({"home", "shop", "home"}));
}

TEST_F(GalleryTest, OfTwoViewsAskedForInOneFrameOnlyTheLastShows) {
    const auto views = game.Find<UIViewManager>("Views");
    views->InitAllViews();
    views->ShowView("home");
    // Replaces the pending request for home in the same frame, so home must never come up behind
    // shop.
    views->ShowView("shop");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Home/Title"));
    EXPECT_TRUE(game.IsShown("Shop/Title"));

    // Returns true when the view has dealt with the back click, here by hiding itself.
    EXPECT_TRUE(game.Find<UIView>("Shop")->OnBackClick());
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Shop/Title"));
}

TEST_F(GalleryTest, IconsLieOnTheirGapsAndSpareImagesAreKept) {
    const auto story = game.Find<UITextPic>("Story");
    // Pairs the gaps in the laid-out text with the child images, first with first, and checks
    // place, size and sprite. It returns nothing because ASSERT_EQ needs a void function, and a
    // failed ASSERT_EQ leaves just this lambda.
    const auto expectIcons = [](UITextPic& label, const std::vector<std::string>& expected) {
        const auto images = label.GetObject().GetComponentsInChildren<Image>();
        // The number of images stays at three whatever the text needs; those left over are
        // disabled, not destroyed.
        ASSERT_EQ(images.size(), 3u);
        std::vector<std::string> shown;
        for (const TextLayout::Placed& placed : label.Layout().Characters()) {
            // A character with code 0 is a gap left for an icon.
            if (placed.character.code != 0) continue;
            // Uses the number of icons found so far as the index, and at() throws if there are
            // more gaps than images.
            const Image& image = *images.at(shown.size());
            EXPECT_LT(glm::distance(Vec2(image.GetTransform().LocalPosition()), placed.cell.Center()), 0.01f);
            EXPECT_EQ(image.GetRect().Size(), Vec2(60));
            shown.push_back(image.GetSprite()->name);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(std::ranges::count_if(images, &Image::IsEnabled), std::ssize(expected));
    };
    expectIcons(*story, {"Gold", "Gem", "Gold"});
    ASSERT_EQ(story->HrefInfos().size(), 1u);
    EXPECT_EQ(story->HrefInfos()[0].boxes.size(), 2u) << "the link wraps";

    const auto copy = Instantiate(story, story->GetTransform().Parent());
    copy->SetText("é<a href=shop>Shop</a>a[gem]s");
    game.Step();
    expectIcons(*copy, {"Gem"});
    const HrefInfo link = copy->HrefInfos().at(0);
    // Indices count four per character of the output text, tags included. The "é" is one character
    // and the opening colour tag 15, so the link starts at 16 * 4 = 64, and after four letters it
    // ends at 20 * 4 - 1 = 79.
    EXPECT_EQ(std::tie(link.name, link.startIndex, link.endIndex), std::tuple("shop", 16 * 4, 20 * 4 - 1));
    // The laid-out characters leave the tags out: 0 is "é", 1 to 4 are "Shop" and 5 is the "a"
    // after it. The box therefore runs from the left edge of 1 to the left edge of 5.
    const auto characters = copy->Layout().Characters();
    EXPECT_NEAR(link.boxes.at(0).x, characters[1].cell.x, 0.01f);
    EXPECT_NEAR(link.boxes.at(0).Max().x, characters[5].cell.x, 0.01f);
    EXPECT_EQ(copy->GetOutputText(), "é<color=#ffc32b>Shop</color>a<quad name=[gem] size=60 width=1 />s");

    // No step is needed here: the images are disabled as soon as the text is set.
    story->SetText("plain");
    expectIcons(*story, {});
}

TEST_F(GalleryTest, AFollowerMovesOnlyWhenItsTargetOrTheCameraDoes) {
    const auto eye = game.Find<Camera>("Eye");
    Transform& tree = game.Find("Tree").GetTransform();
    // Steps one frame, then gives the distance in pixels between the marker and the point two
    // units above the tree, as the camera sees it.
    const auto miss = [&] {
        game.Step();
        const Vec2 wanted(eye->WorldToScreenPoint(tree.Position() + Vec3(0, 2, 0)));
        return glm::distance(game.PointOf("Marker"), wanted);
    };
    EXPECT_LT(miss(), 0.1f);
    // Moved by hand, the marker stays off its place, because neither tree nor camera has changed
    // and the follower does no work.
    RectOf("Marker").SetAnchoredPosition({0, 0});
    EXPECT_GT(miss(), 100);
    // Switching it off and on makes the follower place itself again, even with nothing moved.
    game.Find("Marker").SetActive(false);
    game.Find("Marker").SetActive(true);
    EXPECT_LT(miss(), 0.1f);
    // A zoom counts as a camera change too, although the camera's position stays the same.
    eye->SetOrthographicSize(12);
    EXPECT_LT(miss(), 0.1f);

    game.Find<Canvas>("Gallery")->SetMode(CanvasMode::Overlay);
    eye->GetTransform().SetPosition({1, 1, -10});
    EXPECT_LT(miss(), 0.1f);
    game.Find<UIFollowTarget>("Marker")->ForgetTarget();
    tree.SetPosition({2, 2, 0});
    EXPECT_GT(miss(), 100);
}

TEST_F(GalleryTest, ASceneChangeWaitsBehindTheOverlayUntilTheSceneIsReady) {
    const auto manager = TamselSceneManager::Instance();
    // Tells the manager where it is, so that Back has a scene to return to.
    manager->SetCurrentScene("widget_gallery");
    manager->SetParam(5);
    manager->OnChangeSceneEvent.Add(&listener, [&](const std::string& scene, LoadState state) {
        notes.push_back(scene + " " + EnumName(state));
    });
    game.Tap("Travel");
    // Comes while the change begun by the tap is still running, so it is turned down with a
    // warning and must not disturb that change.
    manager->ChangeScene("widgets");
    EXPECT_EQ(game.CountLogged(LogLevel::Warning, "refused"), 1);
    game.Run(2);
    // Loaded is as far as it gets by itself; Finished has to wait for the call to Finish.
    EXPECT_THAT(TakeNotes(), ElementsAre("touch Reset", "touch Unload", "touch Loading", "touch Loaded"));
    EXPECT_EQ(Scenes::Get().CurrentName(), "touch");

    manager->SetLoadingDataProcess(0.371f);
    // Rounded up to whole percent: 37.1 becomes 38, and the slider takes the same rounded value.
    EXPECT_EQ(TextOf("Loading/Bar/Text"), "38%");
    EXPECT_FLOAT_EQ(game.Find<Slider>("Loading/Bar")->Value(), 0.38f);
    EXPECT_TRUE(game.IsShown("Loading/Bar"));
    // As a float 0.3 is slightly more than 0.3, so a plain rounding up of its hundredfold would
    // give 31. The bar may also go back, here from 38 to 30.
    manager->SetLoadingDataProcess(0.3f);
    EXPECT_EQ(TextOf("Loading/Bar/Text"), "30%");
    manager->SetLoadingDataProcess(0.371f);
    game.Screenshot("loading_overlay");
    manager->Finish();
    game.Run(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("touch Finished"));
    EXPECT_FALSE(game.IsShown("Loading/Bar"));
    // Holds the time since Finish, about the one second run above.
    EXPECT_NEAR(manager->FinishLoadingSceneTime(), 1, 0.05f);

    // The gallery brings a second manager, which gives way.
    manager->Back();
    game.Run(1);
    EXPECT_EQ(Scenes::Get().CurrentName(), "widget_gallery");
    EXPECT_EQ(TamselSceneManager::Instance(), manager);
    EXPECT_EQ(std::any_cast<int>(manager->Param()), 5);
    EXPECT_EQ(manager->PrevScene(), "touch");
}

TEST_F(GalleryTest, AFailedChangeDoesNotBlockTheNextAndACallbackMayAskForOne) {
    const auto manager = TamselSceneManager::Instance();
    // A scene that cannot be loaded logs an error and never runs its callback, so "arrived" must
    // be missing from the notes at the end. The overlay stays up.
    manager->ChangeScene("nowhere", {}, Note("arrived"));
    game.Run(1);
    game.ExpectError("nowhere");
    EXPECT_TRUE(manager->OverlayLoading()->IsShowing());

    // The manager must already accept a new change when it runs this callback, or the inner
    // request would be refused like any second one.
    manager->ChangeScene("touch", {}, [&] { manager->ChangeScene("widget_gallery"); });
    game.Run(1);
    manager->Finish();
    game.Run(1);
    EXPECT_EQ(manager->CurrentScene(), "widget_gallery");
    // Finish was called once for two changes, so the overlay still covers the second scene.
    EXPECT_TRUE(manager->OverlayLoading()->GetObject().IsActive());
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(GalleryTest, ACallersBackgroundFillsTheOverlayAndEndsWithTheHide) {
    const auto overlay = game.Find<TamselOverlayLoading>("Loading");
    const auto own = game.Spawn("ui_test/loading_background")->GetComponent<TamselOverlayLoadingBackground>();
    // A deliberately wrong size, to show that Show stretches the background over its container.
    own->RTrans->SetSizeDelta({30, 30});
    overlay->Show(true, own);
    EXPECT_EQ(own->RTrans->Size(), RectOf("Pictures").Size());
    EXPECT_FALSE(game.IsShown("Hall"));
    overlay->Hide();
    // The caller's background has to last through the fade-out: it is still there after 0.1 s and
    // destroyed by 0.3 s.
    game.Run(0.1f);
    EXPECT_TRUE(own);
    game.Run(0.2f);
    EXPECT_FALSE(own);
    // With no background passed, the overlay goes back to its own.
    overlay->Show(true);
    EXPECT_TRUE(game.IsShown("Hall"));
}

TEST_F(GalleryTest, AListedBackgroundIsKeptAndAShowCancelsTheFadeOut) {
    // The list of random backgrounds has a single entry, so the pick is certain to be Tip and the
    // test does not depend on chance.
    SpawnOnCanvas(R"({
        "name": "Listed", "active": false,
        "components": {"CanvasGroup": {}, "TamselOverlayLoading": {
            "_canvasGroup": ".", "_bgContainer": ".", "_sliderLoad": "Bar", "_txtPercent": "Bar/Text",
            "_defaultBackgorund": "Plain", "_curBackground": "Plain", "_lstRandomizedBackgrounds": ["Tip"]}},
        "children": [{"name": "Plain", "base": "ui_test/loading_background"},
                     {"name": "Tip", "base": "ui_test/loading_background", "active": false},
                     {"name": "Bar", "base": "ui/bar"}]})");
    const auto overlay = game.Find<TamselOverlayLoading>("Listed");
    overlay->Show(true);
    overlay->Hide(true);
    // Gives a destroyed object time to go. Tip belongs to the list and must survive the hide,
    // unlike a background handed in by a caller.
    game.Step();
    overlay->Show(true);
    overlay->Hide();
    // Called in the same frame as the hide, it has to stop the fade-out, which would otherwise be
    // over within the second that follows.
    overlay->Show();
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Listed/Tip"));
    EXPECT_FALSE(game.IsShown("Listed/Plain"));
}

TEST_F(GalleryTest, TheWaitingOverlayHasOneLookAtATime) {
    const auto looks = [&] {
        return std::tuple(game.IsShown("Blocker"), game.IsShown("Spinner"), game.IsShown("Progress"));
    };
    const auto overlay = UILoadingOverlay::Instance();
    EXPECT_EQ(looks(), std::tuple(false, false, false));
    overlay->Show(UILoadingOverlay::Option::Empty);
    // Tap throws when it cannot reach its target: the empty look shows nothing but still blocks
    // touches.
    EXPECT_ANY_THROW(game.Tap("Flip"));
    // Changes the look without a Hide in between, so the earlier one must be taken off here.
    overlay->Show(UILoadingOverlay::Option::LoadingIcon);
    EXPECT_EQ(looks(), std::tuple(false, true, false));
    overlay->Hide();
    EXPECT_EQ(looks(), std::tuple(false, false, false));
}

TEST_F(GalleryTest, ACountdownPausesWhileOffAndCallsOnceForEachSetup) {
    const auto countdown = game.Find<UITimeRemainCountdown>("Countdown");
    // The callback sets up the same countdown again, so the countdown must not clear its state
    // after calling it, or the second run would be lost.
    countdown->Setup(3, "", [&] { countdown->Setup(2, "Over", Note("over")); });
    game.Run(1.1f);
    countdown->SetEnabled(false);
    game.Run(5);
    // 1.1 of the 3 s have run, and the 1.9 s left are rounded up to 2. The 5 s spent disabled do
    // not count.
    EXPECT_EQ(TextOf("Countdown"), "00:02");
    countdown->SetEnabled(true);
    game.Run(3.1f);
    // Of the 3.1 s the first countdown used up 1.9, which leaves 1.2 for the second. Its remaining
    // 0.8 s read as 1.
    EXPECT_EQ(TextOf("Countdown"), "00:01") << "the second countdown";
    game.Run(4);
    EXPECT_EQ(TextOf("Countdown"), "Over");
    // With no time to wait, the callback runs inside Setup, before any frame.
    countdown->Setup(0, "", Note("at once"));
    EXPECT_EQ(TextOf("Countdown"), "00:00:00");
    EXPECT_THAT(notes, ElementsAre("over", "at once"));
}

TEST_F(GalleryTest, EnumerationsFillADropDownAndNameTabs) {
    // Tab B reaches the controller through its button, which calls ShowTabContent with 1, while
    // tab A is chosen from code further down. Both ways must raise OnTabShow.
    SpawnOnCanvas(R"(
        {"name": "Choice", "base": "ui/button_blue", "position": [0, -300],
         "components": {"UIButton": null, "Button": null,
                        "Dropdown": {"Value": -1, "Caption": "Text", "List": "List", "Item": "List/Item"},
                        "SeasonDropDown": {"_dropDown": ".", "_defaultValue": "Summer"}},
         "children": [{"name": "List", "position": [0, -250], "components": {"VerticalLayout": {}},
                       "children": [{"name": "Item", "components": {"CanvasText": {}, "Button": {}}}]}]},
        {"name": "Tabs", "position": [-300, -300],
         "components": {"UIBexTabGroup": {}, "BexToggleGroup": {},
                        "SeasonTabs": {"_tabs": ["A", "B"], "_bexTglTabContents": ["PanelA", "PanelB"]}},
         "children": [
           {"name": "A", "components": {"Button": {}, "UIBexTab": {"group": ".."}}},
           {"name": "B", "position": [0, -120],
            "components": {"Button": {"OnClick": {"call": "..:ShowTabContent", "with": 1}}, "UIBexTab": {"group": ".."}}},
           {"name": "PanelA", "components": {"BexToggle": {"group": ".."}}},
           {"name": "PanelB", "components": {"BexToggle": {"group": ".."}}}]})");
    const auto choice = game.Find<SeasonDropDown>("Choice");
    EXPECT_EQ(choice->Value(), Season::Summer);
    EXPECT_THAT(game.Find<Dropdown>("Choice")->Options(), ElementsAre("Spring", "Summer", "Autumn"));
    game.Tap("Choice");
    game.Tap("Choice/Autumn");
    // The number 9 belongs to no season, so the call is ignored and the tapped choice stays.
    choice->SetValue(static_cast<Season>(9));
    EXPECT_EQ(choice->Value(), Season::Autumn);
    choice->SetValue(Season::Spring);
    EXPECT_EQ(TextOf("Choice/Text"), "Spring");

    const auto tabs = game.Find<SeasonTabs>("Tabs");
    tabs->OnTabShow.Add(&listener, [&](Season season) { notes.push_back(EnumName(season)); });
    game.Tap("Tabs/B");
    EXPECT_FALSE(game.IsShown("PanelA"));
    tabs->ShowTab(0);
    EXPECT_TRUE(game.Find<UIBexTab>("Tabs/A")->IsCurrentTab());
    EXPECT_FALSE(game.IsShown("PanelB"));
    // A tab's index is taken as the enum value: 1 gives Summer and 0 gives Spring.
    EXPECT_THAT(notes, ElementsAre("Summer", "Spring"));
}

TEST_F(GalleryTest, TheFirstOfARepeatedColourKeyCounts) {
    const auto colors = game.SpawnJson(R"({"components": {"ColorDefineDatabase": {"_lstData": [
        {"_colorKey": "a", "_textColor": "#000"}, {"_colorKey": "a"}, {"_colorKey": "b"}]}}})")
                            ->GetComponent<ColorDefineDatabase>();
    // The second entry named "a" has no colour of its own, so black proves that the first one was
    // used.
    EXPECT_EQ(colors->GetData("a")->TextColor(), kBlack);
    EXPECT_TRUE(colors->GetData("b"));
    // An unknown key gives an empty result, while a known key without a colour, like "b", is still
    // found.
    EXPECT_FALSE(colors->GetData("c"));
    game.ExpectError("two colours named a");
}

TEST_F(GalleryTest, ASizerWrapsAtItsBoundAndReportsOnlyChanges) {
    const auto sizer = game.Find<RichTextSizer>("Plate");
    const auto label = game.Find<CanvasText>("Plate/Text");
    sizer->OnChangeSizeEvent.Add(&listener, Note("sized"));
    const Vec2 oneLine = RectOf("Plate").Size();
    // The plate is the text's preferred size plus 80 in width and 60 in height.
    EXPECT_LT(glm::distance(oneLine, label->PreferredSize() + Vec2(80, 60)), 0.01f);

    label->SetText(std::string(200, 'm'));
    // Several frames let the wrapped layout settle, and the size event must still come only once.
    game.Step(5);
    EXPECT_THAT(TakeNotes(), ElementsAre("sized"));
    EXPECT_NEAR(RectOf("Plate").Size().x, 860, 20);
    EXPECT_GT(RectOf("Plate").Size().y, 3 * oneLine.y);

    sizer->ControlAxes = RichTextSizer::Mode::Vertical;
    // With only the height controlled, the width reached by the long text stays, even for a single
    // letter.
    const float width = RectOf("Plate").Size().x;
    label->SetText("m");
    game.Step();
    EXPECT_LT(glm::distance(label->GetRect().Size(), Vec2(width, oneLine.y)), 0.01f);

    const Vec2 words = RectOf("Words").Size();
    EXPECT_EQ(game.Find<SpriteRenderer>("Bubble")->Size(), words + Vec2(0.6f, 0.5f));
    // The text sits at half its own height, so it moves up as it grows.
    EXPECT_EQ(RectOf("Words").AnchoredPosition().y, words.y / 2);
}

TEST_F(GalleryTest, SpritesAreFittedPivotedAndOrdered) {
    const auto backdrop = game.Find<SpriteRenderer>("Backdrop");
    game.Find<Camera>("Eye")->SetOrthographicSize(16);
    game.Step();
    // An orthographic size is half the visible height, so 16 means 32 units high. At 9:16 that is
    // 18 wide, which puts the upper right corner at (9, 16).
    EXPECT_LT(glm::distance(backdrop->Bounds().Max(), Vec2(9, 16)), 0.01f);
    // A frame without a sprite has to pass, as there are no bounds to fit.
    backdrop->SetSprite(nullptr);
    game.Step();

    EXPECT_EQ(RectOf("Hand").Pivot(), game.Find<Image>("Hand")->GetSprite()->pivot);
    // Taking over the sprite's pivot must not shift the hand, which stays 300 to the right of and
    // 250 below (540, 960).
    EXPECT_LT(glm::distance(game.PointOf("Hand"), Vec2(540 + 300, 960 - 250)), 0.1f);

    const auto group = game.Find<GroupRendererSortingByZ>("Tree");
    group->SetSortingOrder(5);
    group->SetSortingLayerName("Effects");
    EXPECT_EQ(group->SortingOrder(), 5);
    // Renderers in the group are numbered on from the group's own order, here 5 + 1 = 6, and take
    // its layer too.
    EXPECT_EQ(game.Find<Renderer>("Toadstool")->SortingOrder(), 6);
    EXPECT_EQ(game.Find<Renderer>("Toadstool")->GetSortingLayer(), SortingLayer::Effects);
}

TEST_F(GalleryTest, AButtonFlipsAToggleThatLocksAListOfControls) {
    const auto flip = game.Find<UIToggleButton>("Flip");
    const auto travel = game.Find<Button>("Travel");
    game.Tap("Flip");
    EXPECT_FALSE(flip->Value());
    EXPECT_FALSE(travel->Interactable());

    flip->SetInteraction(false);
    game.Run(1);
    game.Tap("Flip");
    EXPECT_FALSE(flip->Value());

    const auto list = game.Find<UIListSelectedInteraction>("Travel");
    // While off the list, the button is not touched by SetInteractable. Adding it back does not
    // apply the list's state either, so it stays locked.
    list->RemoveSelectable(travel);
    list->SetInteractable(true);
    list->AddSelectable(travel);
    EXPECT_FALSE(travel->Interactable());
}

}  // namespace
