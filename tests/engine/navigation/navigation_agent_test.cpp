/*
 * Walks agents past obstacles and checks where they stop, how long the way was and that they ran
 * into nothing. The fixture spawns both from JSON and keeps a list of the obstacles, which Walk
 * tests against the agent after every frame. Obstacles pile up within a test, since nothing takes
 * them off the list. Movement is in x and y only.
 */
#include "engine/navigation/navigation_agent.h"

#include "support/game.h"

namespace {

// Has to equal the agent's own radius, which the JSON in Agent leaves at its default.
constexpr float kRadius = 0.25f;

class NavigationAgentTest : public GameTest {
protected:
    Ref<NavigationAgent> Agent(Vec2 at) {
        const auto object = game.SpawnJson(R"({"components": {"NavigationAgent": {"Speed": 2}}})");
        // The depth of 3 is there to show that walking does not change it.
        object->GetTransform().SetPosition({at, 3});
        return object->GetComponent<NavigationAgent>();
    }

    void Obstacle(Vec2 at, std::string_view shape, float degrees = 0) {
        const auto object =
            game.SpawnJson(fmt::format(R"({{"components": {{"NavigationObstacle": {{{}}}}}}})", shape));
        object->GetTransform().SetPosition({at, 0});
        object->GetTransform().SetRotation(RotationZ(degrees));
        obstacles.push_back(object->GetComponent<NavigationObstacle>());
    }

    /// Three walls around the origin, open to the left.
    void Cup() {
        Obstacle({2, 0}, kWall, 90);
        Obstacle({0, 2}, kWall);
        Obstacle({0, -2}, kWall);
    }

    /// Walks the path to its end, touching nothing, and returns its length.
    float Walk(Ref<NavigationAgent> agent, Vec2 destination) {
        agent->SetDestination(destination);
        float walked = 0;
        // The limit turns an agent that never arrives into a failure below instead of an endless
        // loop.
        for (int frame = 0; frame < 1000 && agent->HasPath(); ++frame) {
            agent->Advance(Game::kFrame);
            walked += glm::length(agent->Velocity()) * Game::kFrame;
            for (const auto obstacle : obstacles) {
                // Obstacles that are switched off do not count, so an agent may walk straight
                // through them.
                if (obstacle->IsLive() &&
                    obstacle->WorldFigure().Overlaps(Figure::Circle(At(agent), kRadius))) {
                    ADD_FAILURE() << "ran into an obstacle at " << At(agent).x << ", " << At(agent).y;
                    return walked;
                }
            }
        }
        EXPECT_FALSE(agent->HasPath());
        return walked;
    }

    static Vec2 At(Ref<NavigationAgent> agent) { return agent->GetTransform().Position(); }

    // Half the length is 2.1, so walls centred 2 from the origin overlap at the corners and leave
    // no gap there.
    static constexpr const char* kWall = R"("Shape": "Box", "Size": [4.2, 0.2])";
    std::vector<Ref<NavigationObstacle>> obstacles;
};

TEST_F(NavigationAgentTest, WalksOutOfADeadEndAndAroundItByAShortWay) {
    Cup();
    Obstacle({4, 0}, R"("Radius": 1)");
    const auto agent = Agent({1, 0});

    // About 3.6 to the open end of a side wall, 4.2 along it and 4.6 on to the destination make
    // 12.4; the rest is the curves around the corners and the round obstacle.
    EXPECT_NEAR(Walk(agent, {6, 0}), 13.3f, 0.3f);
    EXPECT_EQ(agent->GetTransform().Position(), Vec3(6, 0, 3));

    for (const auto obstacle : obstacles) obstacle->SetEnabled(false);
    EXPECT_NEAR(Walk(agent, {1, 0}), 5, 0.001f);
}

TEST_F(NavigationAgentTest, TakesAGapOnlyWhenItFits) {
    // The agent is 0.5 wide, so it fits through 0.6 but not through 0.4. Straight through is 2
    // long, and anything over 3 means it went round. The wide gap must come first: its walls stay,
    // and the second pair narrows the opening between them.
    for (const float gap : {0.6f, 0.4f}) {
        Obstacle({2.1f + gap / 2, 0}, kWall);
        Obstacle({-2.1f - gap / 2, 0}, kWall);
        EXPECT_EQ(Walk(Agent({0, -1}), {0, 1}) > 3, gap < 2 * kRadius);
    }
}

TEST_F(NavigationAgentTest, StopsAgainstADestinationThatIsBlockedOrWalledInHoweverOftenItIsSet) {
    Cup();
    Obstacle({-2, 0}, kWall, 90);
    Obstacle({8, 0}, R"("Radius": 1)");
    const auto agent = Agent({5, 0});

    // Setting the destination again must not let the agent creep into the wall. It stops with its
    // edge on the outer face at 2.1, and further down on the circle of radius 1.
    for (int i = 0; i < 3; ++i) Walk(agent, {1, 0});
    EXPECT_NEAR(At(agent).x, 2.1f + kRadius, 0.02f);
    for (int i = 0; i < 3; ++i) Walk(agent, {8, 0});
    EXPECT_NEAR(glm::distance(At(agent), Vec2(8, 0)), 1 + kRadius, 0.02f);
}

TEST_F(NavigationAgentTest, WalksOutOfAnObstacleButNotThroughOneItOnlyBrushes) {
    Obstacle({0, 0}, kWall);
    const auto walkedFrom = [&](Vec2 start) {
        const std::vector<Vec2> route =
            RouteFinder({obstacles[0]->WorldFigure()}, kRadius).Find(start, {0, 2});
        EXPECT_EQ(route.back(), Vec2(0, 2));
        return route.size();
    };
    // The start is inside the wall, so the route leads straight out and holds the destination
    // alone.
    EXPECT_EQ(walkedFrom({0, 0}), 1u);
    // The wall's face is at -0.1, so the agent overlaps it by 0.15 while its centre is outside. It
    // has to go round: two corners and then the destination.
    EXPECT_EQ(walkedFrom({0, -0.2f}), 3u);
}

TEST_F(NavigationAgentTest, KeepsItsPathWhileStoppedAndDropsItWhenSwitchedOff) {
    const auto agent = Agent({0, 0});
    agent->SetDestination({0, 5});
    agent->SetStopped(true);
    agent->Advance(1);
    EXPECT_EQ(At(agent), Vec2(0, 0));

    agent->SetStopped(false);
    // One second at speed 2 covers 2 of the 5 units, so the path set before the stop is still in
    // use.
    agent->Advance(1);
    EXPECT_EQ(At(agent), Vec2(0, 2));
    EXPECT_EQ(agent->Velocity(), Vec2(0, 2));
    EXPECT_NEAR(agent->GetTransform().LocalEulerAngles().z, 90, 0.01f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationAgentTest, TwoThatMeetHeadOnPassEachOther) {
    const auto a = Agent({-2, 0});
    const auto b = Agent({2, 0});
    b->SetAvoidance(NavigationAgent::Avoidance::Low);
    a->SetDestination({2, 0});
    b->SetDestination({-2, 0});

    float closest = 4;
    // Both advance in the same loop, as Walk would move one while the other stood still.
    for (int frame = 0; frame < 150; ++frame) {
        a->Advance(Game::kFrame);
        b->Advance(Game::kFrame);
        closest = std::min(closest, glm::distance(At(a), At(b)));
    }
    // Touching would be 2 radii, so a slight overlap in passing is allowed.
    EXPECT_GT(closest, 1.8f * kRadius);
    EXPECT_EQ(At(a), Vec2(2, 0));
    EXPECT_EQ(At(b), Vec2(-2, 0));
}

}  // namespace
