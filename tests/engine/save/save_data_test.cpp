/*
 * Checks the way of saved values and preferences from a call in the game to the rows of save.db
 * and back. Writes wait until the end of the frame, yet reads see them at once. The tests compare
 * what the game loads with what a separate connection finds on disk. The last test runs several
 * games in turn on one folder.
 */
#include "engine/save/save_data.h"

#include <filesystem>

#include <unistd.h>

#include "platform/database.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Purse {
    int gold = 5;
    std::vector<std::string> items;

    static void Describe(Fields<Purse>& fields) {
        // A key that is absent leaves the member's default, here 5.
        fields.Optional("gold", &Purse::gold);
        fields.Optional("items", &Purse::items);
    }
};

class Saving : public GameTest {
protected:
    // Uses a connection of its own, so it sees what is committed and not what the game still holds
    // back.
    std::vector<Database::Row> OnDisk(const char* query) const {
        return Database(game.SaveFolder() + "/save.db", Database::Access::ReadWrite).Run(query);
    }
};

TEST_F(Saving, WritesReachTheDiskTogetherAtTheEndOfTheFrame) {
    EXPECT_FALSE(SaveData::Exists("Purse").Result());
    Purse purse{.gold = 1, .items = {"sword"}};
    SaveData::Save("Purse", purse);
    Preferences::SetInt("Mute", 1);
    // Save took the purse as it was at the call, so this change must not reach the stored value.
    purse.gold = 99;
    EXPECT_TRUE(SaveData::Exists("Purse").Result());
    EXPECT_EQ(SaveData::Load<Purse>("Purse").Result().gold, 1);

    const char* everything = "SELECT value FROM save UNION ALL SELECT value FROM preference";
    EXPECT_THAT(OnDisk(everything), IsEmpty());
    game.Step();
    EXPECT_THAT(OnDisk(everything),
                ElementsAre(ElementsAre(R"({"gold":1,"items":["sword"]})"), ElementsAre("1")));
}

TEST_F(Saving, ABadValueFailsItsOwnLoadAndIsKept) {
    SaveData::SaveText("Older", R"({"items":["axe"],"retired":true})");
    std::vector<Database::Row> bad;
    // Empty, cut short, not an object, of the wrong type, and too large for an int.
    for (const char* text : {"", R"({"gold":)", "[1]", R"({"gold":"many"})", R"({"gold":99999999999})"}) {
        SaveData::SaveText("Purse", text);
        game.Step();
        EXPECT_THROW(SaveData::Load<Purse>("Purse").Result(), DataError) << text;
        // Replaces the bad text, which must by then be kept in set_aside.
        SaveData::Save("Purse", Purse{});
        game.Step();
        bad.push_back({text});
    }
    EXPECT_THROW(SaveData::Load<Purse>("Missing").Result(), DataError);

    const Purse older = SaveData::Load<Purse>("Older").Result();
    EXPECT_EQ(older.gold, 5);
    EXPECT_THAT(older.items, ElementsAre("axe"));
    game.Step();
    EXPECT_EQ(OnDisk("SELECT value FROM set_aside ORDER BY rowid"), bad);
}

TEST(SavingAtQuit, ReachesTheNextRun) {
    struct LastWord : Component {
        void OnApplicationQuit() override {
            // Starts from the default of 10, so the two runs store 11 and then 12.
            Preferences::SetInt("Quits", Preferences::GetInt("Quits", 10) + 1);
        }
    };
    const std::string folder = fmt::format("{}daskor_quit_{}", testing::TempDir(), getpid());
    for (int run = 0; run < 2; ++run) {
        // The game ends with each round of the loop, and no frame follows the write made at quit,
        // so shutting down must store it.
        const Game game(folder);
        SceneObject::Create("Saver")->AddComponent<LastWord>();
    }
    const Game game(folder);
    EXPECT_EQ(Preferences::GetInt("Quits"), 12);
    std::filesystem::remove_all(folder);
}

}  // namespace
