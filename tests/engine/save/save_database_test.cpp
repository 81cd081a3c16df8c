/*
 * Checks the save database on real files, including failures that a running game cannot easily
 * bring about. Writes stay pending in an open SaveDatabase until Commit puts them in save.db
 * together, so most tests write, commit, close and open again to see what lasted. The harder ones
 * damage the file, limit its size, take away permissions or kill a writing process. The fixture
 * collects logged errors, and the tests check these along with the data.
 */
#include "engine/save/save_database.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;

class SaveFile : public testing::Test {
protected:
    SaveFile() {
        // The sink holds a pointer to this fixture, so the destructor has to take it out before
        // the list of errors is gone.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }

    ~SaveFile() override {
        Log::SetSink({});
        fs::remove_all(folder);
    }

    // The database closes on return, so a caller can open, damage or replace the file next. A
    // failed assertion here ends this helper and not the test that called it.
    void Store(const std::string& key, const std::string& text) {
        SaveDatabase saves(folder);
        saves.Write(key, text);
        ASSERT_TRUE(saves.Commit());
    }

    // A file that cannot be opened gives an empty string.
    static std::string BytesOf(const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // The odd characters would be options if the path reached SQLite unescaped.
    const std::string folder = fmt::format("{}daskor save%41?mode=ro#{}", testing::TempDir(), getpid());
    const std::string file = folder + "/save.db";
    std::vector<std::string> errors;
};

TEST_F(SaveFile, KeepsWhatWasCommittedUnderAnyKey) {
    // The keys include pairs that differ only in case or only after a zero byte, an empty key, and
    // one that is not valid UTF-8.
    const std::string keys[] = {"Gold",  "gold",  "",      "'); DROP TABLE save; --",
                                "../up", "a\0b"s, "a\0c"s, "\xff"};
    {
        SaveDatabase saves(folder);
        for (const std::string& key : keys) {
            // Checked before each write, so a key that is mistaken for an earlier one fails here.
            EXPECT_FALSE(saves.Exists(key));
            saves.Write(key, "first");
            saves.Write(key, key + key);
            saves.WritePreference(key, -static_cast<int>(key.size()));
            EXPECT_EQ(saves.Read(key), key + key);
        }
        ASSERT_TRUE(saves.Commit());
        // Closing drops this write, so Gold must still read "GoldGold" below.
        saves.Write("Gold", "never committed");
    }
    const SaveDatabase saves(folder);
    for (const std::string& key : keys) {
        // For the empty key the text is empty too, and must come back as an empty text, not as a
        // missing one.
        EXPECT_EQ(saves.Read(key), key + key);
        EXPECT_EQ(saves.ReadPreference(key), -static_cast<int>(key.size()));
    }
    EXPECT_EQ(saves.ReadPreference("other"), std::nullopt);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(SaveFile, KeepsEachTextSetAsideOnce) {
    for (const char* text : {"{broken", "{broken", "[worse"}) {
        SaveDatabase saves(folder);
        saves.Write("Profile", text);
        // Keeps the text stored at this moment, so it has to come before the good value replaces
        // it.
        saves.SetAside("Profile");
        saves.Write("Profile", "{}");
        ASSERT_TRUE(saves.Commit());
    }
    EXPECT_THAT(
        Database(file, Database::Access::ReadWrite).Run("SELECT key, value FROM set_aside ORDER BY rowid"),
        ElementsAre(ElementsAre("Profile", "{broken"), ElementsAre("Profile", "[worse")));
}

TEST_F(SaveFile, RenamesEveryUnreadableFileAside) {
    // Long enough that half the file still begins like a database but lacks much of its data.
    Store("Gold", std::string(20000, 'x'));
    const std::string sound = BytesOf(file);
    const std::string broken[] = {"this is no database", sound.substr(0, sound.size() / 2)};
    for (const std::string& bytes : broken) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before it is opened as a database.
        std::ofstream(file, std::ios::binary) << bytes;
        // This opening finds the bad file, renames it and logs the error. The two that follow meet
        // a good file, hence one error for each broken one.
        EXPECT_FALSE(SaveDatabase(folder).Exists("Gold"));
        Store("Gold", "1");
        EXPECT_EQ(SaveDatabase(folder).Read("Gold"), "1");
    }
    EXPECT_EQ(BytesOf(file + ".unreadable-1"), broken[0]);
    EXPECT_EQ(BytesOf(file + ".unreadable-2"), broken[1]);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("save.db"), HasSubstr("save.db")));
}

TEST_F(SaveFile, RefusesASecondCopy) {
    // Has to stay open while the second one tries.
    const SaveDatabase first(folder);
    EXPECT_THAT([&] { SaveDatabase second(folder); },
                testing::ThrowsMessage<SaveInUse>(HasSubstr("already running")));
}

TEST_F(SaveFile, RetriesAFailedCommitWhole) {
    Store("Gold", "100");
    const std::string sword(200000, 's');
    {
        SaveDatabase saves(folder);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // The soft limit of 100000 bytes is too small for the sword's 200000. The hard limit stays
        // as it was, so the soft one can be raised again.
        const rlimit full{100000, roomy.rlim_max};
        // Without this, the signal sent on passing the limit would end the process instead of
        // letting the write fail.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        saves.Write("Gold", "0");
        saves.Write("Items", sword);
        // Both tries fail, but the failure is logged once.
        const bool isStored = saves.Commit() || saves.Commit();
        // The limit holds for the whole process, so it is lifted before anything else is checked.
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_FALSE(isStored);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
        EXPECT_THAT(Database(file, Database::Access::ReadWrite).Run("SELECT value FROM save"),
                    ElementsAre(ElementsAre("100")));
        // The next commit carries the two writes that failed along with this one.
        saves.Write("Energy", "5");
        EXPECT_TRUE(saves.Commit());
    }
    const SaveDatabase saves(folder);
    EXPECT_EQ(saves.Read("Gold"), "0");
    EXPECT_EQ(saves.Read("Items"), sword);
    EXPECT_EQ(saves.Read("Energy"), "5");
}

TEST_F(SaveFile, ReadsFromAReadOnlyFolderAndSavesOnceItCan) {
    // No permission holds back root.
    const uid_t user = geteuid();
    constexpr uid_t kNobody = 65534;
    // Changes only the effective user, so the test can return to root at the end. The folder is
    // then made by that user and its permissions count.
    if (user == 0) ASSERT_EQ(seteuid(kNobody), 0);
    Store("Gold", "100");
    // The folder can still be read and entered, but no file can be created in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        SaveDatabase saves(folder);
        EXPECT_EQ(saves.Read("Gold"), "100");
        saves.Write("Gold", "101");
        // The failed commit keeps the write pending, and the second one stores it without another
        // Write.
        EXPECT_FALSE(saves.Commit());
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_TRUE(saves.Commit());
    }
    EXPECT_EQ(SaveDatabase(folder).Read("Gold"), "101");
    ASSERT_EQ(seteuid(user), 0);
}

TEST_F(SaveFile, HoldsAllOfACommitOrNoneAfterAKill) {
    const std::string keys[] = {"Currency", "EquipInven", "Profile"};
    // Long enough to span several pages of the file.
    const auto textOf = [](int frame) { return std::to_string(frame) + std::string(9000, 'a' + frame % 26); };
    std::mt19937 random(1);
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveDatabase saves(folder);
            // Starts from the frame found in the last round, so frame numbers grow over the whole
            // test.
            for (int frame = lastFrame + 1;; ++frame) {
                for (const std::string& key : keys) saves.Write(key, textOf(frame));
                saves.WritePreference("Frame", frame);
                // Reports a frame only after its commit has returned. Leaving by _exit skips the
                // test program's own clean-up in the child.
                if (!saves.Commit() || write(committed[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // With its own writing end still open, the parent's last read would wait forever instead
        // of meeting the end of the pipe.
        close(committed[1]);
        // Every other kill comes without waiting for a commit, and so may hit the opening.
        if (round % 2 == 1) EXPECT_GT(read(committed[0], &lastFrame, sizeof lastFrame), 0);
        usleep(random() % 8000);
        kill(child, SIGKILL);
        // The child must be gone, and its hold on the file with it, before the parent opens the
        // database.
        waitpid(child, nullptr, 0);
        while (read(committed[0], &lastFrame, sizeof lastFrame) > 0) continue;
        close(committed[0]);

        const SaveDatabase saves(folder);
        const int frame = saves.ReadPreference("Frame").value_or(0);
        // The stored frame may be later than the last one reported, as the kill can fall between a
        // commit and its report, but never earlier.
        ASSERT_GE(frame, lastFrame) << "a finished commit was lost";
        for (const std::string& key : keys)
            ASSERT_TRUE(saves.Read(key).value_or(textOf(0)) == textOf(frame)) << key;
        lastFrame = frame;
    }
    // Each of the 20 odd rounds waits for at least one new commit.
    EXPECT_GE(lastFrame, 20);
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
