/*
 * Checks who answers as the single instance of a manager: the first one added, a self-made one, or
 * none. It follows the instance through duplicates, destruction and the end of the game, and then
 * checks an object that is carried from scene to scene.
 */
#include "foundation/singleton/singleton.h"

#include "foundation/foundation_test.h"
#include "foundation/singleton/singleton_mono.h"

// Mayor has to be added by hand, while Clerk makes its own instance when asked and none exists.
struct Mayor : ManualSingletonMono<Mayor> {};
struct Clerk : SingletonMono<Clerk> {};

namespace {

struct Singletons : FoundationTest {
    static Ref<Mayor> Elect() { return SceneObject::Create("Hall")->AddComponent<Mayor>(); }
};

TEST_F(Singletons, TheFirstManagerStaysAndADuplicateLosesOnlyItsComponent) {
    const Ref<Mayor> first = Elect();
    const Ref<Mayor> second = Elect();
    // Taken before the step, because the duplicate component is gone after it while its object
    // stays.
    const Ref<SceneObject> secondHall = second->GetObject();
    game.Step();
    EXPECT_EQ(Mayor::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondHall);

    first->GetObject().DestroyNow();
    EXPECT_FALSE(Mayor::IsInstanceValid());
    EXPECT_FALSE(Mayor::Instance());
    const Ref<Mayor> third = Elect();
    EXPECT_EQ(Mayor::Instance(), third);

    World::Get().AnnounceQuit();
    // While quitting, nothing is handed out and no warning is added: the one counted below comes
    // from asking after the first was destroyed. IsInstanceValid still reports the third.
    EXPECT_FALSE(Mayor::Instance());
    EXPECT_TRUE(Mayor::IsInstanceValid());
    EXPECT_EQ(game.CountLogged(LogLevel::Warning, "Already has intsance of Mayor"), 1);
    EXPECT_EQ(game.CountLogged(LogLevel::Warning, "Cannot find Object with type Mayor"), 1);
}

TEST_F(Singletons, ASelfMakingManagerPrefersOneInTheScene) {
    const Ref<Clerk> made = Clerk::Instance();
    EXPECT_EQ(made->GetObject().Name(), "[@Clerk]");
    // Changes the object's name but keeps it as the instance.
    made->Clear();
    EXPECT_EQ(made->GetObject().Name(), "Clerk");
    EXPECT_EQ(Clerk::Instance(), made);

    made->GetObject().DestroyNow();
    EXPECT_FALSE(Clerk::IsInstanceValid());
    const Ref<Clerk> placed = SceneObject::Create("Desk")->AddComponent<Clerk>();
    EXPECT_EQ(Clerk::Instance(), placed);
}

TEST_F(Singletons, GlobalDataOutlivesScenesOncePerName) {
    game.WriteAsset("scenes/town.json",
                    R"({"children": [{"name": "Well", "components": {"GlobalData": {}}}]})");
    game.LoadScene("town");
    const Ref<SceneObject> well = game.Find("Well");
    // Brings a second Well. The first must be the one that survives.
    game.LoadScene("town");
    ASSERT_TRUE(well);

    well->DestroyNow();
    game.LoadScene("town");
    // The name stays taken even after its object was destroyed, so the Well of a newly loaded
    // scene is removed too.
    EXPECT_FALSE(game.TryFind("Well"));
}

}  // namespace
