// lnc-bench-core: the calculator's hot paths, each judged against a floor
// measured in the same run or against a time budget.
//
//   lnc-bench-core [Google Benchmark options, e.g. --benchmark_filter=Load]
//
// Exit status 1 when a figure misses its mark. scripts/bench.sh builds an
// optimised tree and runs this together with the start-up comparison.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

#include "calc/driver.h"
#include "common/calc_fixture.h"
#include "product/product_database.h"
#include "product/product_encoder.h"
#include "results/report.h"
#include "summary.h"
#include "ground/fields.h"
#include "wizard/wizard.h"

namespace {

using namespace lnc;

// The largest table the program holds: slots 0 to 10000.
constexpr int kDatabaseLines = kMaxProducts;
// Chunk size of the plain read, the same as the loader's.
constexpr std::size_t kReadChunk = 64 * 1024;
// Seed of the generated database's keys and values: every run reads the same file.
constexpr std::uint32_t kDatabaseSeed = 7;
// Budgets of the interactive paths.
constexpr double kKeystrokeBudget = 50e-6;   // s, one keystroke in an ingredient field
constexpr double kCalculateBudget = 100e-6;  // s, Calculate with all four calculations
constexpr double kReportBudget = 100e-6;     // s, laying out the report
// Highest ratio of loading the database to the reference loader.
constexpr double kLoadRatio = 1.5;

// ---------------------------------------------------------------------------
// A database of kDatabaseLines ingredients, written once per run.

const char* const kCategories[] = {"Vegetables", "Fruit", "Meat", "Fish and seafood", "Dairy", "Bakery",
                                   "Ready meals", "Confectionery"};
const char* const kProducts[] = {"Carrots, raw",   "Green beans", "Strawberries", "Chicken breast", "Cod fillet",
                                 "Shrimps, peeled", "Cheese, gouda", "Bread, white", "Lasagne",    "Ice cream, vanilla"};

std::string NumberField(std::mt19937& rng, double low, double high, int decimals) {
    std::uniform_real_distribution<double> pick(low, high);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, pick(rng));
    return text;
}

LineKey DrawKey(std::mt19937& rng) {
    LineKey key;
    key.selector = static_cast<std::uint8_t>(rng() & 0xFFU);
    for (auto& k : key.key) k = static_cast<unsigned char>('!' + rng() % ('~' - '!' + 1));  // printable, no blank
    return key;
}

class GeneratedDatabase {
public:
    GeneratedDatabase() {
        path_ = std::filesystem::temp_directory_path() /
                ("lnc-bench-products-" + std::to_string(::getpid()) + ".dat");
        std::mt19937 rng(kDatabaseSeed);
        std::string file;
        for (int line = 0; line < kDatabaseLines; ++line) {
            const std::string record = std::string(kCategories[line % 8]) + ";" + kProducts[line % 10] + " " +
                                       std::to_string(line) + ";" + NumberField(rng, -4, -0.5, 1) + ";" +
                                       NumberField(rng, 2.5, 4, 2) + ";" + NumberField(rng, 1.2, 2.2, 2) + ";" +
                                       NumberField(rng, 50, 330, 0) + ";" + NumberField(rng, 400, 1200, 0);
            std::optional<std::string> stored;
            while (!stored) stored = EncodeLine(record, DrawKey(rng), PairChoice::Low);
            file += *stored;
            file += "\r\n";
        }
        std::ofstream out(path_, std::ios::binary);
        out << file;
        size_ = file.size();
    }
    ~GeneratedDatabase() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::size_t size() const { return size_; }

private:
    std::filesystem::path path_;
    std::size_t size_ = 0;
};

const GeneratedDatabase& Database() {
    static const GeneratedDatabase db;
    return db;
}

// The floor: the same work done the simplest fast way, in one pass and with
// nothing the program does not need. The whole file is read at once; every
// line is decoded (hexadecimal digits from a table, the key taken from the
// front and back as the selector says, subtracted and added in turn with the
// wrap by 255), split at ";" and its five numbers converted with
// std::from_chars, into the same table of records the program fills. It does
// not check for bad lines, count them, accept "," as a decimal mark or look
// for the file elsewhere, and it assumes the file's lines end in CR LF or LF.
constexpr std::array<signed char, 256> kReferenceHex = [] {
    std::array<signed char, 256> table{};
    for (auto& v : table) v = -1;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) table[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) table[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'a' + 10);
    return table;
}();

ProductTable ReferenceLoad(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    std::string file(size, '\0');
    in.read(file.data(), static_cast<std::streamsize>(size));

    ProductTable table;
    std::string decoded;
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    const unsigned char* const end = p + file.size();
    while (p < end) {
        const auto* eol = static_cast<const unsigned char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const unsigned char* lineEnd = eol ? eol : end;
        const unsigned char* next = eol ? eol + 1 : end;
        if (lineEnd > p && lineEnd[-1] == '\r') --lineEnd;
        if (lineEnd - p < 10) {
            p = next;
            continue;
        }
        // The key: character n at the front when bit 8 - n of the selector is set, else at the back.
        const int selector = kReferenceHex[p[0]] * 16 + kReferenceHex[p[1]];
        int key[8];
        const unsigned char* front = p + 2;
        const unsigned char* back = lineEnd;
        for (int n = 8; n >= 1; --n) key[n - 1] = ((selector >> (8 - n)) & 1) ? *front++ : *--back;
        const int step[8] = {-key[0], key[1], -key[2], key[3], -key[4], key[5], -key[6], key[7]};
        const std::size_t pairs = std::size_t(back - front) / 2;
        decoded.resize(pairs);
        for (std::size_t n = 0; n < pairs; ++n) {
            int m = kReferenceHex[front[2 * n]] * 16 + kReferenceHex[front[2 * n + 1]] + step[n % 8];
            m += (m < 0 ? 255 : 0) - (m > 255 ? 255 : 0);
            decoded[n] = static_cast<char>(m);
        }

        // Seven fields: two texts, five numbers.
        ProductRecord& rec = table.emplace_back();
        const char* f = decoded.data();
        const char* const fend = f + decoded.size();
        auto field = [&] {
            const char* semi = static_cast<const char*>(std::memchr(f, ';', std::size_t(fend - f)));
            const std::string_view text(f, std::size_t((semi ? semi : fend) - f));
            f = semi ? semi + 1 : fend;
            return text;
        };
        rec.Categorie = field();
        rec.Bestanddeel = field();
        for (double* number : {&rec.Vriespunt, &rec.SHA, &rec.SHB, &rec.Latent, &rec.Densiteit}) {
            const std::string_view text = field();
            if (std::from_chars(text.data(), text.data() + text.size(), *number).ec != std::errc())
                *number = kMissingValue;
        }
        p = next;
    }
    return table;
}

// The reference must fill the same table as the program, or it is no floor.
bool SameTable(const ProductTable& a, const ProductTable& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const ProductRecord& x = a[i];
        const ProductRecord& y = b[i];
        if (x.Categorie != y.Categorie || x.Bestanddeel != y.Bestanddeel || x.Vriespunt != y.Vriespunt ||
            x.SHA != y.SHA || x.SHB != y.SHB || x.Latent != y.Latent || x.Densiteit != y.Densiteit)
            return false;
    }
    return true;
}

void BM_ReferenceLoad(benchmark::State& state) {
    const auto& db = Database();
    ProductDatabase program;
    program.LoadProducts(db.path());
    if (!SameTable(ReferenceLoad(db.path()), program.Products)) {
        state.SkipWithError("the reference loader's table differs from the program's");
        return;
    }
    for (auto _ : state) {
        ProductTable table = ReferenceLoad(db.path());
        if (table.size() != static_cast<std::size_t>(kDatabaseLines)) state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(table.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * db.size()));
}
BENCHMARK(BM_ReferenceLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

// For comparison: every byte of the file into memory, in the loader's chunks.
void BM_ReadDatabaseBytes(benchmark::State& state) {
    const auto& db = Database();
    std::string chunk(kReadChunk, '\0');
    for (auto _ : state) {
        std::ifstream in(db.path(), std::ios::binary);
        std::size_t total = 0;
        while (in) {
            in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            total += static_cast<std::size_t>(in.gcount());
            benchmark::DoNotOptimize(chunk.data());
        }
        if (total != db.size()) state.SkipWithError("short read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * db.size()));
}
BENCHMARK(BM_ReadDatabaseBytes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

// For comparison: the file read line by line with the standard library.
void BM_ReadDatabaseLines(benchmark::State& state) {
    const auto& db = Database();
    std::string line;
    for (auto _ : state) {
        std::ifstream in(db.path(), std::ios::binary);
        std::size_t lines = 0;
        while (std::getline(in, line)) {
            benchmark::DoNotOptimize(line.data());
            ++lines;
        }
        if (lines != static_cast<std::size_t>(kDatabaseLines)) state.SkipWithError("wrong line count");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * db.size()));
}
BENCHMARK(BM_ReadDatabaseLines)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

// Reading, decoding and splitting every line into the product table, as the
// add-product dialog does at its first opening.
void BM_LoadDatabase(benchmark::State& state) {
    const auto& db = Database();
    for (auto _ : state) {
        ProductDatabase products;
        const LoadResult result = products.LoadProducts(db.path());
        if (!result.loaded || products.Products.size() != static_cast<std::size_t>(kDatabaseLines))
            state.SkipWithError("the generated database did not load in full");
        benchmark::DoNotOptimize(products.Products.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * db.size()));
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

// ---------------------------------------------------------------------------
// One keystroke in a number field of the ingredient table with all five rows
// in use: the share sum, the five averages and the Product page check.

void BM_IngredientKeystroke(benchmark::State& state) {
    Wizard wizard;
    wizard.Load();
    wizard.ShowChosenTabs({true, true, true, true});
    const char* const names[kIngredientRows] = {"Carrots", "Peas", "Beans", "Corn", "Leek"};
    for (int row = 1; row <= kIngredientRows; ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        wizard.SetText(RowField(RowColumn::Cat, row), "Vegetables");
        wizard.SetText(RowField(RowColumn::Prod, row), names[i]);
        wizard.SetText(RowField(RowColumn::Vries, row), test::Marked("-1.5"));
        wizard.SetText(RowField(RowColumn::SHA, row), test::Marked("3.6"));
        wizard.SetText(RowField(RowColumn::SHB, row), test::Marked("1.9"));
        wizard.SetText(RowField(RowColumn::Latent, row), "280");
        wizard.SetText(RowField(RowColumn::Dens, row), "1000");
        wizard.SetText(RowField(RowColumn::Factor, row), "20");
    }
    wizard.SetText(Field::dfnTempIn, "20");
    wizard.SetText(Field::dfnTempOut, "-18");
    wizard.TakeWritten();
    if (!wizard.view.pageComplete[kPageProduct]) {
        state.SkipWithError("the Product page should be complete");
        return;
    }

    // The user types in row 3's specific heat; each keystroke changes the text.
    const std::string texts[2] = {test::Marked("3.65"), test::Marked("3.6")};
    const Field field = RowField(RowColumn::SHA, 3);
    std::size_t k = 0;
    for (auto _ : state) {
        wizard.SetText(field, texts[k++ & 1]);
        benchmark::DoNotOptimize(wizard.TakeWritten());
    }
}
BENCHMARK(BM_IngredientKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

// ---------------------------------------------------------------------------
// Calculate with all four calculations on the worked example, then the report.

void BM_CalculateAll(benchmark::State& state) {
    ProjectInputs in = test::WorkedExample();
    test::Choose(in, true, true, true, true);
    CalculationResults res;
    ResultsSheet sheet;
    for (auto _ : state) {
        const CalcOutcome outcome = CalculateResults(in, res, sheet);
        if (!outcome.ok) {
            state.SkipWithError(outcome.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(sheet.dfnNitrogen.data());
    }
}
BENCHMARK(BM_CalculateAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

void BM_ReportLayout(benchmark::State& state) {
    ProjectInputs in = test::WorkedExample();
    in.dfsNaam = "Frozen Foods Ltd";
    in.dfsAdres = "Harbour Road 12";
    in.dfsPostCode = "1234";
    in.dfsGemeente = "Portsmouth";
    in.dfsLand = "United Kingdom";
    test::Choose(in, true, true, true, true);
    CalculationResults res;
    ResultsSheet sheet;
    if (!CalculateResults(in, res, sheet).ok) {
        state.SkipWithError("the worked example should calculate");
        return;
    }
    ReportLayout layout;
    for (auto _ : state) {
        std::vector<ReportOp> ops = layout.PrintResults(in, sheet, res);
        benchmark::DoNotOptimize(ops.data());
    }
}
BENCHMARK(BM_ReportLayout)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    lnc::bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nGenerated database: %d lines, %zu bytes.\n", kDatabaseLines, Database().size());
    const int missed = lnc::bench::PrintVerdicts(
        reporter, {
                      {"Loading a 10,001-line database", "BM_LoadDatabase", "BM_ReferenceLoad", kLoadRatio},
                      {"  the same, against reading its bytes", "BM_LoadDatabase", "BM_ReadDatabaseBytes", kLoadRatio,
                       false},
                      {"  the same, against reading its lines", "BM_LoadDatabase", "BM_ReadDatabaseLines", kLoadRatio,
                       false},
                      {"One keystroke in an ingredient field", "BM_IngredientKeystroke", "", kKeystrokeBudget},
                      {"Calculate, all four calculations", "BM_CalculateAll", "", kCalculateBudget},
                      {"Report layout (PrintResults)", "BM_ReportLayout", "", kReportBudget},
                  });
    return missed == 0 ? 0 : 1;
}
