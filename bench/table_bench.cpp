/*
 * Measures parsing a tab-separated table into records and building its indexes. The text is
 * generated once before timing, and each iteration loads it into a fresh table, so construction
 * and destruction are timed too.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "foundation/table/config_data_table.h"

namespace {

NAMED_ENUM(Gait, Walk, Run, Climb, Burrow);

struct MixedRecord {
    std::string Id;
    int Level = 0;
    Gait Kind{};
    double HP = 0;
    float Speed = 0;
    float Range = 0;
    int64_t Bounty = 0;
    bool IsBoss = false;
    int Silver = 0;
    std::string Description;
    // The order must match the tabs in the generated text, whose header line names no columns.
    TABLE_COLUMNS(Id, Level, Kind, HP, Speed, Range, Bounty, IsBoss, Silver, Description);
};

class MixedTable : public ConfigDataTable<MixedRecord> {
    void RebuildIndex() override {
        RebuildIndexByField<std::string>("Id");
        // Level repeats every hundred rows, so unlike the Id it finds many records.
        RebuildIndexByField<int>("Level", true);
    }
};

void TableLoad(benchmark::State& state) {
    std::string text = "header\n";
    for (int row = 0; row < state.range(0); ++row) {
        // Row 7 becomes Mouse_7, 7, Burrow, 7.25, 1.5, 0.65, 7000000, true, 7 and the description.
        // From row 2148 on the bounty no longer fits 32 bits.
        text += fmt::format(
            "Mouse_{0}\t{1}\t{2}\t{0}.25\t1.5\t0.65\t{0}000000\t{3}\t{1}\tGnaws through wall number {0}.\n",
            row, row % 100, EnumName(static_cast<Gait>(row % 4)), row % 7 == 0);
    }
    for (auto _ : state) {
        MixedTable table;
        table.LoadFromString(text);
        if (std::ssize(table.Records()) != state.range(0)) state.SkipWithError("rows were rejected");
    }
}
BENCHMARK(TableLoad)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
