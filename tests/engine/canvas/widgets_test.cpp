/*
 * Plays with buttons, toggles, sliders, dropdowns, lists and a joystick through simulated fingers,
 * and checks what they report and where their parts end up. The fixture loads the "widgets" scene
 * and fills its list with 2000 rows through FillRow. Listeners push numbers into the shared vector
 * heard, so one comparison at the end of a test shows which events came, in which order, and that
 * no others did. Gestures with momentum need game time to pass before the list is measured.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/input/joystick.h"

using testing::ElementsAre;

namespace {

// Being an Object as well lets the test own the listeners it adds to events.
class Widgets : public CanvasTest, public Object {
protected:
    static constexpr float kRowPitch = 130;

    Widgets() {
        game.LoadScene("widgets");
        list = game.Find<RecyclingList>("Screen/List");
        list->Init(2000, this, &Widgets::FillRow);
    }

    Ref<SceneObject> FillRow(RecyclingList& from, int index) {
        const Ref<SceneObject> row = from.NewRow("Row");
        row->GetComponentInChildren<Label>()->SetText(prefix + std::to_string(index));
        // A recycled row may still carry the listener of an earlier index, and a tap would then
        // report both.
        row->GetComponent<Button>()->OnClick.Clear();
        row->GetComponent<Button>()->OnClick.Add(this, [this, index] { heard.push_back(index); });
        return row;
    }

    template <class T>
    void Listen(Event<T>& event) {
        // The cast lets different kinds of event share one vector; a toggle switched on is heard
        // as 1.
        event.Add(this, [this](T value) { heard.push_back(static_cast<int>(value)); });
    }

    std::string TextOfRow(int index) const {
        return list->ShownRow(index)->GetComponentInChildren<Label>()->Text();
    }
    void Fling() { game.Drag({300, 100}, {300, 700}); }
    void Settle() {
        game.RunUntil([&] { return !list->IsMoving(); });
    }

    Ref<RecyclingList> list;
    std::string prefix = "Row ";
    std::vector<int> heard;
};

TEST_F(Widgets, Picture) {
    game.Find<CanvasText>("Title/Text")->SetGradient(TextGradient{kWhite, {1, 0.75f, 0.1f, 1}});
    game.Tap("Toggle");
    // Stops 70 units into row 1234, so the list's edge cuts through a row.
    list->SetOffset(1234 * kRowPitch + 70);
    game.FingerDown(game.PointOf("Held"), 1);
    game.FingerDown(game.PointOf("Joystick"), 2);
    game.FingerMove(game.PointOf("Joystick") + 60.f, 2);
    // The dropdown comes last because a touch elsewhere would close it again. Fingers 1 and 2 stay
    // down for the pictures.
    game.Tap("Dropdown");
    game.Screenshot("widgets");
    game.SetWindowSize(540, 1260);
    game.Step();
    game.Screenshot("widgets_tall");
    EXPECT_TRUE(game.IsShown("Dropdown/Type"));
}

TEST_F(Widgets, AButtonActsOnlyWhileItAndItsGroupsAreInteractable) {
    for (const char* name : {"Play", "Buttons/Off"})
        game.Find<Button>(name)->OnClick.Add(this, [this] { heard.push_back(1); });
    game.Tap("Play");
    game.Tap("Buttons/Off");
    game.Find("Buttons").AddComponent<CanvasGroup>()->SetInteractable(false);
    game.Tap("Play");
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Widgets, AToggleFlipsAndSwapsItsLooks) {
    const Ref<Toggle> toggle = game.Find<Toggle>("Toggle");
    Listen(toggle->OnChange);
    EXPECT_FALSE(game.IsShown("Toggle/On"));
    game.Tap("Toggle");
    EXPECT_TRUE(game.IsShown("Toggle/On"));
    EXPECT_FALSE(game.IsShown("Toggle/Off"));
    // The toggle is already on, so this sends no event, and the next call changes the looks
    // silently. That leaves the single 1 from the tap.
    toggle->SetOn(true);
    toggle->SetOn(false, Notify::No);
    EXPECT_TRUE(game.IsShown("Toggle/Off"));
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = game.Find<Slider>("Slider");
    game.Tap("Slider");
    EXPECT_NEAR(slider->Value(), 5, 0.01);
    EXPECT_NEAR(RectOf("Track/Fill").width, RectOf("Track").width / 2, 0.1);
    game.Drag("Handle", {1080, 0});
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_NEAR(game.PointOf("Handle").x, RectOf("Track").Max().x, 0.1);
    // NaN compares false with both ends of a range, so a plain clamp can let it through; the
    // slider has to turn it into 0.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Widgets, AGaugeOnAButtonLeavesTheClickToIt) {
    game.SpawnJson(R"({"components": {"Image": {}, "Slider": {}}, "size": [99, 99]})",
                   game.Find("Play").GetTransform());
    game.Find<Button>("Play")->OnClick.Add(this, [this] { heard.push_back(1); });
    // The slider's image covers the middle of the button, where the tap lands, and still must not
    // keep the click.
    game.Tap("Play");
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Widgets, ADropdownClosesOnAChoiceOrATouchElsewhere) {
    const Ref<Dropdown> dropdown = game.Find<Dropdown>("Dropdown");
    Listen(dropdown->OnChange);
    game.Tap("Dropdown");
    game.Tap("Dropdown/Type");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(game.Find<Label>("Dropdown/Text")->Text(), "Type");

    game.Tap("Dropdown");
    game.Tap(Vec2(5, 5));
    EXPECT_FALSE(dropdown->IsOpen());
    dropdown->SetOptions({});
    EXPECT_EQ(dropdown->Value(), -1);
    // "Type" is option 2. Neither closing by a touch elsewhere nor emptying the options adds an
    // event.
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Widgets, AListMakesOnlyTheRowsInSightAndPutsEachInItsPlace) {
    // A jump of 37 rows is longer than the 9 rows the list may hold, so no row in sight survives
    // from one stop to the next.
    for (int first = 0; first < 1990; first += 37) {
        list->SetOffset(static_cast<float>(first) * kRowPitch);
        game.Step();
        ASSERT_EQ(TextOfRow(first + 3), "Row " + std::to_string(first + 3));
    }
    EXPECT_LE(list->Content().ChildCount(), 9);

    // Far beyond the end, the offset is held at the last position, with row 1999 at the bottom.
    list->SetOffset(1e9);
    game.Step();
    EXPECT_NEAR(ScreenRectOf(list->ShownRow(1999)->GetRect()).y, 40 + 20, 0.2);
    // y = 100 would fall in row 1999, so one pitch higher is row 1998.
    game.Tap(Vec2(300, 100 + kRowPitch));
    // The clipped part of a row is out of reach.
    game.Tap(Vec2(300, RectOf("Screen/List").Max().y + 5));
    EXPECT_THAT(heard, ElementsAre(1998));

    prefix = "New ";
    // The new prefix reaches rows already in sight only when FillRow runs for them again.
    list->RefreshRows();
    EXPECT_EQ(TextOfRow(1999), "New 1999");
    list->SetRowCount(2);
    EXPECT_EQ(list->Offset(), 0);
    EXPECT_EQ(list->Content().GetObject().GetComponentsInChildren<Button>().size(), 2u);
}

TEST_F(Widgets, AFlungListGlidesUntilItIsCaughtAndNeitherClicksARow) {
    Fling();
    const float released = list->Offset();
    EXPECT_NEAR(released, 600, 45);
    game.Run(0.2f);
    EXPECT_GT(list->Offset(), released + 200);

    const float caught = list->Offset();
    // The touch that stops the glide is used up by that and does not click the row under it.
    game.Tap(Vec2(300, 400));
    game.Run(0.5f);
    EXPECT_NEAR(list->Offset(), caught, 0.1);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Widgets, AListStaysWhereARestingFingerLeavesItAndSpringsBackFromItsEnds) {
    game.FingerDown({300, 100});
    // The finger travels 300 but the list only 200: the first move goes into starting the drag.
    for (const float y : {200.f, 300.f, 400.f}) game.FingerMove({300, y});
    // Holding still before the release takes away the momentum, so the list does not glide on.
    game.Run(0.3f);
    game.FingerUp();
    Settle();
    EXPECT_NEAR(list->Offset(), 200, 0.1);

    // From offset 200 this pulls 750 the other way, past the start of the list; it has to return
    // to exactly 0.
    game.Drag({300, 800}, {300, 50});
    EXPECT_LT(list->Offset(), -50);
    Settle();
    EXPECT_EQ(list->Offset(), 0);

    list->SetRowCount(12);
    Fling();
    Settle();
    EXPECT_EQ(list->Offset(), list->MaxOffset());
}

TEST_F(Widgets, AListSurvivesAProviderThatFailsOrEndsIt) {
    // Row 1 asks for a template that does not exist, and row 3 shrinks the list to three rows from
    // inside the call. Row 2 must still be filled.
    list->Init(50, this, [this](RecyclingList& from, int index) {
        if (index == 1) return from.NewRow("Nothing");
        if (index == 3) from.SetRowCount(3);
        return index == 3 ? nullptr : FillRow(from, index);
    });
    game.ExpectError("no row template \"Nothing\"");
    EXPECT_FALSE(list->ShownRow(1));
    EXPECT_EQ(TextOfRow(2), "Row 2");

    // The provider destroys the list that is calling it, so the list must not touch its own state
    // after the call returns.
    list->Init(50, this, [](RecyclingList& from, int) {
        from.GetObject().DestroyNow();
        return nullptr;
    });
    game.Step();
}

TEST_F(Widgets, AHorizontalScrollViewBringsItsLastChildIntoSight) {
    EXPECT_FALSE(game.IsShown("Strip/C"));
    game.Drag("Strip/A", game.PointOf("Strip/A") - Vec2(500, 0));
    game.Run(2);
    EXPECT_FALSE(game.IsShown("Strip/A"));
    EXPECT_NEAR(RectOf("Strip/C").Max().x, RectOf("Strip").Max().x, 0.1);
}

TEST_F(Widgets, AJoystickComesToItsFirstFingerAndLetsGoHoweverTheTouchEnds) {
    const Ref<Joystick> stick = game.Find<Joystick>("Joystick");
    const Vec2 rest = game.PointOf("Joystick/Base"), grip = rest + 90.f;
    // Switching the object off has to be last, since nothing switches it on again for another
    // round.
    const std::function<void()> endings[] = {[&] { game.FingerUp(); }, [&] { game.FingerCancel(); },
                                             [&] { stick->GetObject().SetActive(false); }};
    for (const auto& end : endings) {
        game.FingerDown(grip);
        EXPECT_THAT(stick->Direction(), IsAt(Vec2(0)));
        game.FingerMove(grip + Vec2(55, 0));
        // 55 units give 0.5, so full tilt is reached at 110.
        EXPECT_NEAR(stick->Horizontal(), 0.5, 0.001);
        game.FingerMove(grip + Vec2(-600, 800));

        // A second finger must neither move the stick nor release it while the first one holds it.
        game.FingerDown(rest, 1);
        game.FingerMove(rest - 80.f, 1);
        game.FingerUp(1);
        // (-600, 800) is 1000 long and is cut to length 1, giving (-0.6, 0.8). The knob stops at
        // 110 times that, (-66, 88) from the grip.
        EXPECT_THAT(stick->Direction(), IsAt(Vec2(-0.6, 0.8)));
        EXPECT_THAT(game.PointOf("Knob"), IsAt(grip + Vec2(-66, 88)));

        end();
        EXPECT_EQ(stick->Direction(), Vec2(0));
        EXPECT_THAT(game.PointOf("Knob"), IsAt(rest));
    }
}

}  // namespace
