/*
 * Records which handler calls a finger causes, in order, as text such as "Key.down Key.up
 * Key.click". The Presses, Hovers and Drags components pass each call to Note, which adds "!" for
 * a cancelled event and can run one prepared action in the middle of the call. The tests show a
 * small canvas, move fingers over it and compare the text, which Heard empties as it returns it.
 * That text and the prepared action are globals shared by all the tests, so an entry nobody takes
 * would turn up in the next comparison.
 */
#include "engine/input/pointer_router.h"

#include <utility>

#include "engine/canvas/canvas_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string heard;
/// Runs inside the first call that ends in `trigger`.
std::function<void(SceneObject&)> mischief;
// Compared with the name of the call alone, so the first object to get that call runs the action.
std::string trigger;

class Witness : public Component {
protected:
    void Note(const std::string& what, const PointerEvent& event) {
        heard +=
            (heard.empty() ? "" : " ") + GetObject().Name() + "." + what + (event.isCancelled ? "!" : "");
        // The action is moved out before it runs, so it runs once even if it causes the same call
        // again. It comes last because it may destroy this very component.
        if (what == trigger && mischief) std::exchange(mischief, {})(GetObject());
    }
};

class Presses : public Witness, public PressHandler {
    void HandlePointerDown(const PointerEvent& event) override { Note("down", event); }
    void HandlePointerUp(const PointerEvent& event) override { Note("up", event); }
    void HandleClick(const PointerEvent& event) override { Note("click", event); }
};

class Hovers : public Witness, public HoverHandler {
    void HandlePointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void HandlePointerExit(const PointerEvent& event) override { Note("exit", event); }
};

class Drags : public Witness, public DragHandler {
    void HandleDragBegin(const PointerEvent& event) override { Note("begin", event); }
    void HandleDrag(const PointerEvent& event) override { Note("drag", event); }
    void HandleDragEnd(const PointerEvent& event) override { Note("end", event); }
};

class Pointers : public CanvasTest {
protected:
    // Far enough from the middle that moving there begins a drag.
    static constexpr Vec2 kAway{540, 1500};

    Pointers() { RegisterComponents<Presses, Hovers, Drags>(); }

    // Card takes drags and its child Key takes presses, so one finger can press Key and then pass
    // to Card. A point 100 off the middle on both axes is still on Card, which reaches 150, but no
    // longer on Key.
    Ref<Canvas> ShowCard() {
        return Show(R"({"name": "Card", "size": [300, 300], "components": {"Drags": {}},
                        "children": [{"name": "Key", "components": {"Presses": {}}}]})");
    }
    static std::string Heard() { return std::exchange(heard, ""); }
};

TEST_F(Pointers, AClickNeedsTheFingerToLiftOverWhatItPressed) {
    // Icon is what the finger hits, but it has no handlers, so the calls go to its parents. Enter
    // and exit reach both Key and Panel, the inner one first.
    Show(R"({"name": "Panel", "size": [400, 400], "components": {"Image": {}, "Hovers": {}}, "children": [
        {"name": "Key", "components": {"Presses": {}, "Hovers": {}}, "children": [{"name": "Icon", "components": {"Image": {}}}]}]})");
    game.Tap("Icon");
    EXPECT_EQ(Heard(), "Key.enter Panel.enter Key.down Key.up Key.click Key.exit Panel.exit");

    game.FingerDown(kMiddle);
    // Leaves Key but stays on Panel, which reaches 200 from the middle. Key gets its exit at once
    // and later its up, but no click; Panel's exit waits until the finger lifts.
    game.FingerMove(kMiddle + 100.f);
    game.FingerUp();
    EXPECT_EQ(Heard(), "Key.enter Panel.enter Key.down Key.exit Key.up Panel.exit");

    game.FingerDown(kMiddle);
    game.FingerCancel();
    // A cancelled touch still delivers up and exit, so whatever down and enter started can be
    // undone; the mark tells the handlers that it was no real release.
    EXPECT_EQ(Heard(), "Key.enter Panel.enter Key.down Key.up! Key.exit! Panel.exit!");
}

TEST_F(Pointers, APressBecomesADragOnlyPastTheThreshold) {
    ShowCard();
    game.Drag("Key", kMiddle + 10.f);
    EXPECT_EQ(Heard(), "Key.down Key.up Key.click");
    game.FingerDown(kMiddle);
    game.FingerMove(kMiddle + 30.f);
    // Going back does not revive the press: its up came, cancelled, when the drag began. Card gets
    // a drag call for both moves, the one that began the drag included.
    game.FingerMove(kMiddle);
    game.FingerUp();
    EXPECT_EQ(Heard(), "Key.down Key.up! Card.begin Card.drag Card.drag Card.end");
}

TEST_F(Pointers, FingersWorkSideBySide) {
    ShowCard();
    game.FingerDown(kMiddle + 100.f, 0);
    game.FingerMove(kAway, 0);
    // The second finger taps Key while the first is still dragging Card, so the press and the drag
    // must be kept per finger.
    game.FingerDown(kMiddle, 1);
    game.FingerUp(1);
    game.FingerUp(0);
    EXPECT_EQ(Heard(), "Card.begin Card.drag Key.down Key.up Key.click Card.end");
}

TEST_F(Pointers, ADragAlwaysGetsItsEndOnce) {
    const Object transition;
    // Blocking has to be the last case, because the block lasts as long as transition, which lives
    // to the end of the test.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"cancelled", [&] { game.FingerCancel(); }},
        {"down again", [&] { game.FingerDown(kAway); }},
        {"switched off", [&] { game.Find("Card").SetActive(false); }},
        {"blocked", [&] { PointerQueue::Get().Block(transition); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        const Ref<Canvas> screen = ShowCard();
        game.FingerDown(kMiddle + 100.f);
        game.FingerMove(kAway);
        interrupt();
        game.Step();
        EXPECT_EQ(Heard(), "Card.begin Card.drag Card.end!") << name;
        // The finger is still moving after the interruption, but the drag is over, so neither this
        // move nor the lift may reach Card.
        game.FingerMove(kMiddle);
        game.FingerUp();
        EXPECT_EQ(Heard(), "") << name;
        // Removed at once, so that the next round finds only its own Card.
        screen->GetObject().DestroyNow();
    }
}

TEST_F(Pointers, ABlockStopsTheRestOfItsFrameAndEndsWithItsOwner) {
    ShowCard();
    // Held by pointer so that the test can destroy the owner, which is what ends the block.
    auto transition = std::make_unique<Object>();
    trigger = "click";
    mischief = [&](SceneObject&) { PointerQueue::Get().Block(*transition); };
    using Kind = PointerInput::Kind;
    // Two whole taps wait in the queue together. The click of the first sets the block, so the
    // second tap and the FingerDown after it leave no entry.
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up})
        PointerQueue::Get().Push({kind, 0, kMiddle});
    game.FingerDown(kMiddle);
    EXPECT_EQ(Heard(), "Key.down Key.up Key.click");

    transition.reset();
    // This finger went down during the block, so lifting it gives neither an up nor a click
    // although the block is gone.
    game.FingerUp();
    EXPECT_EQ(Heard(), "");
    game.Tap("Key");
    EXPECT_EQ(Heard(), "Key.down Key.up Key.click");
}

TEST_F(Pointers, AHandlerMayDoAnything) {
    const auto destroy = [&](SceneObject&) { game.Find("Screen").DestroyNow(); };
    const auto switchOff = [](SceneObject& object) { object.SetActive(false); };
    const auto fail = [](SceneObject&) { throw std::runtime_error("broken handler"); };
    // A destroyed object gets no further calls. One switched off during its down still gets a
    // plain up but no click, and one switched off as its drag begins gets a cancelled end. A
    // handler that throws loses nothing: its drag goes on to a normal end.
    const struct {
        const char* trigger;
        std::function<void(SceneObject&)> mischief;
        bool drags;
        const char* expected;
    } cases[] = {
        {"down", destroy, false, "Key.down"},
        {"down", switchOff, false, "Key.down Key.up"},
        {"up", switchOff, false, "Key.down Key.up"},
        {"up", destroy, true, "Key.down Key.up!"},
        {"begin", destroy, true, "Key.down Key.up! Card.begin"},
        {"begin", switchOff, true, "Key.down Key.up! Card.begin Card.end!"},
        {"begin", fail, true, "Key.down Key.up! Card.begin Card.drag Card.end"},
    };
    for (const auto& test : cases) {
        const Ref<Canvas> screen = ShowCard();
        trigger = test.trigger;
        mischief = test.mischief;
        game.FingerDown(kMiddle);
        if (test.drags) game.FingerMove(kAway);
        game.FingerUp();
        EXPECT_EQ(Heard(), test.expected);
        // The reference turns false when the action has already destroyed the screen.
        if (screen) screen->GetObject().DestroyNow();
    }
    game.ExpectError("broken handler");
}

TEST_F(Pointers, TheHarnessRefusesATapThatAPlayerCouldNotMake) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("children": [{"name": "Key", "base": "widget_button"}, {"name": "Veil", "components": {"Image": {}}}])",
         "covered by /Screen/Popup/Veil"},
        {R"("active": false)", "/Screen/Popup is switched off"},
        {R"("components": {"CanvasGroup": {"Alpha": 0}})", "/Screen/Popup is faded out"},
        {R"("components": {"CanvasGroup": {"BlocksRaycasts": false}})", "lets fingers through"},
        {R"("components": {"Canvas": {"enabled": false}})", "the canvas of /Screen/Popup"},
        {R"("scale": 0)", "scaled to nothing"},
        {R"("position": [0, 2000])", "off the screen"},
    };
    // Key can be tapped in this popup as it stands, so each case adds just the one thing that puts
    // it out of reach. Veil comes after Key and therefore lies on top of it.
    game.WriteAsset("templates/popup.json", R"({"children": [{"name": "Key", "base": "widget_button"}]})");
    for (const auto& [popup, reason] : cases) {
        // The case is spliced in after a comma, so it must be at least one complete key with its
        // value.
        const Ref<Canvas> screen = Show(R"({"name": "Popup", "base": "popup", )" + popup + "}");
        EXPECT_THAT([&] { game.Tap("Key"); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        screen->GetObject().DestroyNow();
    }
}

}  // namespace
