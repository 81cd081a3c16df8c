/*
 * Plays scripted touches to seven recognizers at once and checks which of them report, so a touch
 * claimed by one too many shows up as an extra name. The constructor subscribes to them all,
 * logging starts and ends in heard and adding up movement in sum. Each check takes the log and
 * empties it, while sum keeps growing through the test.
 */
#include "engine/input/gestures.h"

#include "support/game.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Gestures : public GameTest {
protected:
    Gestures() {
        const std::pair<GestureRecognizer*, const char*> all[] = {
            {&tap, "tap"},     {&twoTap, "two-tap"}, {&pan, "pan"},  {&press, "press"},
            {&swipe, "swipe"}, {&pinch, "pinch"},    {&turn, "turn"}};
        for (const auto& [recognizer, name] : all) {
            // The name is captured by value, because the array is gone by the time a report
            // arrives.
            recognizer->OnReport.Add(recognizer, [this, name](const Gesture& gesture) {
                if (gesture.state == Gesture::State::Began) heard.push_back(std::string(name) + " began");
                if (gesture.state == Gesture::State::Ended) heard.push_back(name);
                sum[name].delta += gesture.delta;
                // Reports carry steps, not totals, so scales are multiplied while distances and
                // angles are added.
                sum[name].scale *= gesture.scale;
                sum[name].degrees += gesture.degrees;
            });
        }
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // The first finger stays at (500, 500) and the second starts 200 to its right, so scales are
    // measured against 200 and angles against 0.
    void TwoFingers(std::vector<Vec2> wayOfSecond) {
        game.FingerDown({500, 500}, 0);
        game.FingerDown({700, 500}, 1);
        for (const Vec2 point : wayOfSecond) game.FingerMove(point, 1);
        game.FingerUp(0);
        game.FingerUp(1);
    }

    // The 2 is a number of fingers, not of taps.
    TapRecognizer tap, twoTap{2};
    PanRecognizer pan{0.05f};
    LongPressRecognizer press{0.4f};
    SwipeRecognizer swipe;
    TwoFingerRecognizer pinch{TwoFingerRecognizer::Kind::Pinch}, turn{TwoFingerRecognizer::Kind::Rotation};
    std::vector<std::string> heard;
    std::map<std::string, Gesture> sum;
};

TEST_F(Gestures, OfOneFingerAreToldApart) {
    game.Tap(Vec2(100, 100));
    EXPECT_THAT(TakeHeard(), ElementsAre("tap"));
    game.Hold(Vec2(100, 100), 0.6f);
    EXPECT_THAT(TakeHeard(), ElementsAre("press began", "press"));
    game.Drag(Vec2(100, 100), {500, 100}, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("pan began", "pan"));
    EXPECT_NEAR(sum["pan"].delta.x, 400, 0.01);
    // 400 in 1 was only a pan; 500 in 0.1 is a swipe as well, reported once the pan has ended.
    game.Drag(Vec2(100, 100), {100, 600}, 0.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("pan began", "pan", "swipe"));
    EXPECT_EQ(sum["swipe"].delta, Vec2(0, 500));
}

TEST_F(Gestures, OfTwoFingersAreToldApart) {
    TwoFingers({});
    EXPECT_THAT(TakeHeard(), ElementsAre("two-tap"));
    // The distance grows from 200 to 400, a scale of 2, while the angle stays 0.
    TwoFingers({{704, 500}, {800, 500}, {900, 500}});
    EXPECT_THAT(TakeHeard(), ElementsAre("pinch began", "pinch"));
    EXPECT_FLOAT_EQ(sum["pinch"].scale, 2);
    // (120, 160) from the first finger is still 200 away, so only the angle changes: about 53
    // degrees, then 90.
    TwoFingers({{620, 660}, {500, 700}});
    EXPECT_THAT(TakeHeard(), ElementsAre("turn began", "turn"));
    EXPECT_NEAR(sum["turn"].degrees, 90, 0.01);
}

TEST_F(Gestures, EndButNeverFireOnACancelledTouch) {
    game.FingerDown({100, 100});
    game.FingerCancel();
    // Long enough for the press to fire if the cancel had not stopped it.
    game.Run(1);
    EXPECT_THAT(TakeHeard(), IsEmpty());

    game.FingerDown({100, 100});
    game.FingerMove({900, 100});
    game.FingerCancel();
    // A pan that has begun must still end, but the fast movement must not count as a swipe.
    EXPECT_THAT(TakeHeard(), ElementsAre("pan began", "pan"));
}

}  // namespace
