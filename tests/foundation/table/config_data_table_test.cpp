/*
 * Covers the path from delimited text to typed, indexed records. ReadCell converts single cells, a
 * load skips the header and turns rows into records through TABLE_COLUMNS, and RebuildIndex then
 * makes them searchable by field. Loads add to the same table, so later checks in a test see the
 * rows of earlier ones. Rows that do not convert are logged and left out, while misuse such as an
 * unknown index field throws.
 */
#include "foundation/table/config_data_table.h"

#include <fstream>

#include "foundation/foundation_test.h"
#include "foundation/table/text_asset.h"

// Wheat is 0, so a value-initialised Crop is Wheat and not None.
NAMED_ENUM(Crop, None = -1, Wheat, Barley);

struct FieldRecord {
    int Id = 0;
    Crop Kind{};
    std::string Name;
    // The order here is the order of the columns in the text.
    TABLE_COLUMNS(Id, Kind, Name);
};

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct FieldTable : ConfigDataTable<FieldRecord> {
    void RebuildIndex() override {
        RebuildIndexByField<int>(idColumn);
        // The true lets rows share a key without a log entry. The index on Id logs repeats, though
        // it keeps those rows too.
        RebuildIndexByField<Crop>("Kind", true);
    }
    // A member rather than a literal, so that a test can point the index at a field that does not
    // exist.
    std::string idColumn = "Id";
};

struct Tables : FoundationTest {
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const FieldRecord& row : table.Records()) names.push_back(row.Name);
        return names;
    }

    FieldTable table;
};

template <class T>
std::optional<T> Cell(std::string_view text) {
    T value{};
    return ReadCell(text, value) ? std::optional(value) : std::nullopt;
}

TEST(TableCells, ConvertByTheirType) {
    EXPECT_EQ(Cell<Crop>(""), Crop::Wheat);
    // Trimming covers the no-break space and the carriage return, and letter case is ignored.
    EXPECT_EQ(Cell<Crop>("\u00A0 bARLEY\r"), Crop::Barley);
    EXPECT_EQ(Cell<bool>(" TRUE\r"), true);
    EXPECT_EQ(Cell<bool>("0"), false);
    EXPECT_EQ(Cell<int>(" +12\r"), 12);
    EXPECT_EQ(Cell<int64_t>("-9000000000"), -9'000'000'000);
    // The thousands comma is dropped: 1234.5 times 10 is 12345.
    EXPECT_EQ(Cell<double>("1,234.5e1 "), 12345);
    EXPECT_EQ(Cell<float>("-.5"), -0.5f);
    // Too small for a float becomes 0, while 1e60 below is too large and is refused.
    EXPECT_EQ(Cell<float>("1e-60"), 0);
    EXPECT_EQ(Cell<DateTime>("2024-02-29 13:05:09,250"),
              DateTime::From(2024, 2, 29, 13, 5, 9) + TimeSpan::FromSeconds(0.25));

    for (const char* text : {"1", " ", "Oats"}) EXPECT_FALSE(Cell<Crop>(text)) << text;
    // Spaces are tolerated around the words but not around the digits, so " TRUE\r" reads and " 1"
    // does not.
    for (const char* text : {"", "yes", " 1"}) EXPECT_FALSE(Cell<bool>(text)) << text;
    // Whole numbers take no thousands comma, unlike floating-point ones. 2147483648 is one past
    // the largest int.
    for (const char* text : {"", "1.0", "1,000", "+-1", "2147483648"}) EXPECT_FALSE(Cell<int>(text)) << text;
    for (const char* text : {"", ".", "nan", "-inf", "1e60", "1.2,3", "0x10"})
        EXPECT_FALSE(Cell<float>(text)) << text;
    // 2023 is no leap year, the month needs two digits, and a trailing carriage return is not
    // trimmed here.
    for (const char* text :
         {"2023-02-29 13:05:09,250", "2024-2-29 13:05:09,250", "2024-02-29 13:05:09,250\r"})
        EXPECT_FALSE(Cell<DateTime>(text)) << text;
}

TEST_F(Tables, BadRowsAreLoggedAndLeftOutUpToTheFirstEmptyLine) {
    table.LoadFromString(
        "sep=\t\nheader\n1\tWheat\tNorth\textra\n2\tWheat\n3\t7\tEast\n4\t\tSouth\r\n\n5\tWheat\tWest\n");
    // An extra cell is harmless, and the carriage return stays because text loaded from a string
    // is split at newlines alone. Row 5 comes after the empty line and is never read.
    EXPECT_THAT(Names(), ElementsAre("North", "South\r"));
    game.ExpectError("2\tWheat");
    // "2,3" gives the cells found and the columns needed. In the next message 1 is the column,
    // counted from 0, and 7 the text that is no Crop.
    game.ExpectError("Load config FieldRecord line 3 error 2,3");
    game.ExpectError("Conver Error 1-7-Kind-Crop");
}

TEST_F(Tables, IndexesKeepEveryRowInLoadOrder) {
    table.LoadFromString("");
    EXPECT_FALSE(table.GetIndexField<int>("Id"));
    table.LoadFromString("header");
    // A header without rows still builds the indexes, while empty text leaves them unbuilt.
    EXPECT_TRUE(table.GetIndexField<int>("Id"));
    EXPECT_FALSE(table.HasData());

    table.LoadFromString("header\n1\tWheat\tNorth\n2\tWheat\tEast");
    // The second load appends, so Id 1 now has two rows. Looking up one record gives the first
    // loaded, North.
    table.LoadFromString("header\n1\tBarley\tSouth");
    game.ExpectError("Trung id: FieldRecord,1");
    EXPECT_EQ(table.GetRecordByIndex("Id", 1)->Name, "North");
    EXPECT_EQ(table.GetRecordsByIndex("Id", 1).size(), 2u);
    EXPECT_FALSE(table.GetRecordByIndex("Id", 3));
    EXPECT_FALSE(table.GetRecordByIndex("Name", "North"s));

    // This is the index's own list and not a copy, so reordering it changes which record the
    // single lookup returns.
    std::ranges::reverse(table.GetRecordsByIndex("Kind", Crop::Wheat));
    EXPECT_EQ(table.GetRecordByIndex("Kind", Crop::Wheat)->Name, "East");

    // The key type must be exactly the one the index was built with; an int64_t does not find an
    // int key.
    EXPECT_THROW(table.GetRecordByIndex("Id", int64_t{1}), std::logic_error);
    table.idColumn = "id";
    EXPECT_THAT([&] { table.LoadFromString("header"); },
                testing::ThrowsMessage<std::logic_error>("Field [id] not found"));
}

TEST_F(Tables, FilesAndAssetsEndLinesInAnyWay) {
    // Carriage return and newline, a lone carriage return and a lone newline each end a line here.
    // The .csv name is preferred to the bare one, so Hidden is not loaded.
    game.WriteAsset("farm.csv", "sep=\t\r\nheader\r1\tWheat\tNorth\r\nx\tWheat\tLost\n");
    game.WriteAsset("farm", "header\n9\tWheat\tHidden");
    table.LoadFromAssetPath("farm");
    game.ExpectError("0 | x");
    game.ExpectError("Load config farm line 2 error text:x\tWheat\tLost");
    table.LoadFromAssetPath("../farm");
    EXPECT_EQ(game.CountLogged(LogLevel::Info, "not found or not readable"), 1);

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the load. A file in the save folder hides the asset of the same name.
    std::ofstream(game.SaveFolder() + "/pasture.csv") << "header\n5\tBarley\tField\n";
    game.WriteAsset("pasture.csv", "header\n6\tBarley\tHidden");
    table.LoadFromAssetPath("pasture");

    const TextAsset asset{.text = "header\r\n2\tWheat\tEast\r\n"};
    table.LoadFromAssetBundle(&asset, "east");
    table.LoadFromAssetBundle(nullptr, "none");

    const std::u16string wide = u"\uFEFFheader\n3\tWheat\tSüd🌾";
    const std::string path = game.SaveFolder() + "/wide.txt";
    // Writes UTF-16 with its byte order mark, two bytes for each code unit. The emoji takes two
    // units, so it also tests surrogate pairs.
    std::ofstream(path).write(reinterpret_cast<const char*>(wide.data()), std::ssize(wide) * 2);
    table.LoadFromFilePath(path);
    EXPECT_THROW(table.LoadFromFilePath(path + "x"), std::system_error);
    EXPECT_THAT(Names(), ElementsAre("North", "Field", "East", "Süd🌾"));
}

struct MixedRecord {
    Crop crop{};
    float share = 0;
    bool flag = false;
    int64_t count = 0;
    DateTime day;
    TABLE_COLUMNS(crop, share, flag, count, day);
};

TEST_F(Tables, AMangledRowIsLoadedOrLoggedAndNeverStopsTheLoad) {
    constexpr int kRows = 3000;
    // The fixed seed makes a failing row reproducible.
    RandomGenerator random(7);
    std::string text = "header\n";
    for (int i = 0; i < kRows; ++i) {
        std::string row = "Wheat\t1,000.5e3\ttrue\t-12\t2024-02-29 13:05:09,250";
        for (int flips = 0; flips < 2; ++flips)
            row[random.Range(0, static_cast<int>(row.size()))] = static_cast<char>(random.Range(-128, 128));
        // A random newline would split the row in two and upset the count at the end.
        std::erase(row, '\n');
        text += row + "\n";
    }
    ConfigDataTable<MixedRecord> mixed;
    mixed.LoadFromString(text);
    const int logged =
        game.CountLogged(LogLevel::Error, "Conver Error") + game.CountLogged(LogLevel::Error, "Load config");
    // A row must end as one record or one logged error. A row lost silently or logged twice breaks
    // the sum of 3000.
    EXPECT_EQ(std::ssize(mixed.Records()) + logged, kRows);
    game.ExpectError("");
}

}  // namespace
