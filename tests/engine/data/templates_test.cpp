/*
 * Builds scene objects from JSON templates and checks what a copy, an override or a mistake does
 * to them. The fixture registers Creature and writes a "pair" template whose two objects refer to
 * each other; the tests spawn it, copy it, override it or load broken files beside it. Creature's
 * Describe decides which keys the JSON may set and which methods an event may call by name. The
 * last test needs no game: it takes Stats from text to struct and back.
 */
#include "engine/data/templates.h"

#include "support/game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The values are -1, 0, 4 and 5, since Calm follows None and Sleepy follows Angry. The gap means
// that a lookup by position instead of by value would fail.
NAMED_ENUM(Mood, None = -1, Calm, Angry = 4, Sleepy);

struct Stats {
    // ToJson writes the fields in this order, and the round trip in the last test compares exact
    // text, so reordering these lines breaks it.
    static void Describe(Fields<Stats>& fields) {
        fields.Optional("Hp", &Stats::hp);
        fields.Optional("Speed", &Stats::speed);
        fields.Optional("Moods", &Stats::moods);
    }

    int hp = 1;
    double speed = 1;
    OrderedMap<Mood, std::vector<std::string>> moods;
};

struct Creature : Component {
    static void Describe(Fields<Creature>& fields) {
        fields.Required("Id", &Creature::id);
        fields.Optional("Stats", &Creature::stats);
        fields.Optional("Friend", &Creature::other);
        fields.Optional("OnPoke", &Creature::onPoke);
        // A handler's parameter has to fit what the event passes. Hurt takes the int of onPoke
        // directly, while Rename takes a text and can only be called with a fixed argument from
        // the JSON.
        fields.Handler("Hurt", &Creature::Hurt);
        fields.Handler("Rename", &Creature::Rename);
    }

    // Dereferences stats, so the creature that is hurt needs a Stats record.
    void Hurt(int amount) { stats->hp -= amount; }
    void Rename(const std::string& name) { id = name; }

    std::string id;
    std::shared_ptr<Stats> stats;
    Ref<Creature> other;
    Event<int> onPoke;
};

class TemplateFiles : public GameTest {
protected:
    TemplateFiles() {
        RegisterComponents<Creature>();
        // Friend holds a path: "Small" is the child and "/" is the root of the template, so the
        // two point at each other. Poking the root with n takes n from its own Hp and then renames
        // Small to "poked", because "with" replaces the event's argument.
        game.WriteAsset("templates/pair.json", R"({
            // Comments are allowed.
            "components": {"Creature": {"Id": "big", "Stats": {"Hp": 10, "Speed": 3}, "Friend": "Small",
                                        "OnPoke": ["Hurt", {"call": "Small:Rename", "with": "poked"}]}},
            "children": [{"name": "Small", "components": {"Creature": {"Id": "small", "Friend": "/"}}}]})");
    }
};

TEST_F(TemplateFiles, GiveACopyItsOwnRecordsReferencesAndHandlers) {
    const Ref<Creature> first = game.Spawn("pair")->GetComponent<Creature>();
    // Changed after spawning to show that the copy starts from the live object: 20 - 3 gives 17,
    // where the template's 10 would give 7.
    first->stats->hp = 20;
    const Ref<Creature> second = Instantiate(first, first->GetTransform());
    second->onPoke.Invoke(3);

    EXPECT_EQ(second->stats->hp, 17);
    EXPECT_EQ(second->other->id, "poked");
    // The references inside the copy must lead to each other; one still aimed at the first pair
    // would rename the wrong Small.
    EXPECT_EQ(second->other->other, second);
    EXPECT_EQ(first->stats->hp, 20);
    EXPECT_EQ(first->other->id, "small");
    EXPECT_EQ(second->GetTransform().ChildCount(), 1);
}

TEST_F(TemplateFiles, OverrideTheirBaseFieldByField) {
    // The first entry makes a Pair, and the second reaches into it by path to change its Small.
    // The third has the same name, but its index makes it a new object placed in front, so the
    // first Pair moves to Child(1). "@pair" refers to the template itself, not to an object in
    // this scene.
    const Ref<SceneObject> object = game.SpawnJson(R"({"children": [
        {"name": "Pair", "base": "pair", "components": {"Creature": {"Stats": {"Hp": 5}}}},
        {"name": "Pair/Small", "active": false, "components": {"Creature": {"Id": "tiny"}}},
        {"name": "Pair", "index": 0, "components": {"Creature": {"Id": "x", "Friend": "@pair"}}}]})");

    const Ref<Creature> big = object->GetTransform().Child(1).GetComponent<Creature>();
    EXPECT_EQ(big->stats->hp, 5);
    // The override names only Hp, so Speed keeps the template's 3 instead of falling back to the
    // default of 1.
    EXPECT_EQ(big->stats->speed, 3);
    EXPECT_EQ(big->other->id, "tiny");
    EXPECT_FALSE(big->other->GetObject().IsActive());
    EXPECT_EQ(big->other->other, big);
    EXPECT_EQ(object->Find("Pair")->GetComponent<Creature>()->other,
              Templates::Get("pair")->GetComponent<Creature>());
}

TEST_F(TemplateFiles, NameTheFileAndThePlaceOfAMistake) {
    game.WriteAsset("templates/loop.json", R"({"children": [{"name": "Again", "base": "bad"}]})");
    game.WriteAsset("templates/typo.json", R"({"components": {"Creature": {"Id": 7}}})");
    // Each file holds five children built on the next one, so bomb0 would unfold to 5^9 =
    // 1,953,125 copies of bomb9. The limit has to stop the loading long before that.
    for (int i = 0; i < 9; ++i) {
        const std::string child = fmt::format(R"({{"name": "N", "base": "bomb{}"}})", i + 1);
        game.WriteAsset(fmt::format("templates/bomb{}.json", i),
                        fmt::format(R"({{"children": [{0},{0},{0},{0},{0}]}})", child));
    }
    game.WriteAsset("templates/bomb9.json", "{}");

    // Gives the required Id and leaves the braces open for more fields, so the field under test is
    // the only mistake.
    const auto creature = [](std::string fields) {
        return R"({"components": {"Creature": {"Id": "a", )" + fields + "}}}";
    };
    // A message names the file that holds the mistake, which is typo.json when bad.json only
    // refers to it. 3000000000 is above the largest 32-bit int, 2147483647.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"name\" 1}", "bad.json: parse error at line 2"},
        {"[]", "bad.json: top level: expected an object"},
        {std::string(100'000, '['), "bad.json: nested more than"},
        {R"({"base": "loop"})", "is built on itself"},
        {R"({"base": "bomb0"})", "more than 20000 objects"},
        {R"({"base": "../../etc/passwd"})", "bad.json: base: "},
        {R"({"base": "typo"})", "typo.json: components.Creature.Id: expected a text"},
        {R"({"children": [{"name": "Arm", "postion": [1, 2]}]})",
         "bad.json: children[Arm].postion: unknown key"},
        {R"({"components": {"Critter": {}}})", "components.Critter: unknown component"},
        {R"({"components": {"Creature": {}}})", "components.Creature: \"Id\" is missing"},
        {creature(R"("Stats": {"Hq": 1})"), "Creature.Stats.Hq: unknown field"},
        {creature(R"("Stats": {"Hp": 3000000000})"), "Stats.Hp: expected a number from"},
        {creature(R"("Friend": "Nobody")"), "Creature.Friend: no object at \"Nobody\""},
        {creature(R"("Friend": "@typo")"), "typo.json: components.Creature.Id"},
        {creature(R"("OnPoke": "Heal")"), "Creature.OnPoke: no handler \"Heal\""},
        {creature(R"("OnPoke": "Rename")"), "does not take the arguments of this event"},
    };
    for (const auto& [text, message] : cases) {
        // The same file is rewritten for each case, so Get must read the new text and not repeat
        // the previous failure.
        game.WriteAsset("templates/bad.json", text);
        EXPECT_THAT([] { Templates::Get("bad"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(Records, KeepEnumerationNamesAndMapOrderThroughJson) {
    // Sleepy (5) stands before None (-1), so a map sorted by value would write them the other way
    // round. The quote and the accented letter check escaping, and 0.1 must come back just as
    // short.
    const std::string text = R"({"Hp":-3,"Speed":0.1,"Moods":{"Sleepy":["z\"é"],"None":[]}})";
    const auto stats = FromJson<Stats>(JsonValue::Parse(text, "save"));
    EXPECT_EQ(static_cast<int>(stats.moods.begin()->first), 5);
    EXPECT_EQ(ToJson(stats), text);
    EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::None, Mood::Calm, Mood::Angry, Mood::Sleepy));
    EXPECT_EQ(EnumFromName<Mood>("angry"), std::nullopt);
    // The second argument makes the lookup ignore case.
    EXPECT_EQ(EnumFromName<Mood>("angry", true), Mood::Angry);
}

}  // namespace
