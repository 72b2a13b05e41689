// encode_products: turns the readable food table (foods.csv) into the
// scrambled product database the program reads (ProductsEnc.dat).
//
//   encode_products <foods.csv> <ProductsEnc.dat>
//
// Every row of the table becomes one stored line, "category;product;freezing
// point;SHA;SHB;latent heat;density" with the numbers exactly as the table
// writes them, under a selector and a key of its own. The keys come from a
// generator with a fixed seed, so the same table always gives the same file.
// Each line is decoded again before it is written; the tool stops with a
// message naming the row when anything does not come back as it went in.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "product/cp1252.h"
#include "product/product_database.h"
#include "product/product_encoder.h"

namespace {

// Fixed seed of the key generator: the build is reproducible.
constexpr std::uint32_t kKeySeed = 20240611;
// Key characters are printable ASCII without the blank: '!' to '~'.
constexpr unsigned kFirstKeyChar = 0x21;
constexpr unsigned kKeyCharCount = 0x7E - 0x21 + 1;
// Columns of the table: seven fields of the record, then the source notes.
constexpr std::size_t kRecordColumns = 7;
constexpr std::string_view kHeaderStart = "category;product;";
constexpr std::string_view kLineEnd = "\r\n";

struct Failure {
    std::string text;
};

[[noreturn]] void fail(const std::string& text) { throw Failure{text}; }

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot open " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) fail("cannot read " + file.string());
    return s.str();
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() < kRecordColumns) {
        const std::size_t p = line.find(';', start);
        if (p == std::string_view::npos) break;
        fields.push_back(line.substr(start, p - start));
        start = p + 1;
    }
    fields.push_back(line.substr(start));  // the source notes, or a missing column
    return fields;
}

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

lnc::LineKey drawKey(std::mt19937& rng) {
    lnc::LineKey key;
    key.selector = static_cast<std::uint8_t>(rng() & 0xFFU);
    for (auto& k : key.key) k = static_cast<unsigned char>(kFirstKeyChar + rng() % kKeyCharCount);
    return key;
}

// The record line of one table row, checked; Windows-1252 bytes.
std::string recordLineOf(std::string_view line, long rowNumber) {
    const std::string where = "row " + std::to_string(rowNumber) + ": ";
    const auto fields = splitFields(line);
    if (fields.size() < kRecordColumns) fail(where + "fewer than seven columns");
    std::string record;
    for (std::size_t c = 0; c < kRecordColumns; ++c) {
        const std::string_view field = fields[c];
        if (c < 2) {
            if (trimmed(field).empty()) fail(where + (c == 0 ? "empty category" : "empty product name"));
        } else if (!trimmed(field).empty() && !lnc::DatabaseNumber(field)) {
            fail(where + "\"" + std::string(field) + "\" is not a number");
        }
        const auto bytes = lnc::Utf8ToCp1252(field);
        if (!bytes) fail(where + "\"" + std::string(field) + "\" holds a character the Windows-1252 code page cannot write");
        if (c > 0) record += ';';
        record += *bytes;
    }
    return record;
}

void run(const std::filesystem::path& csvFile, const std::filesystem::path& outFile) {
    const std::string csv = readAll(csvFile);
    std::mt19937 rng(kKeySeed);
    std::string output;
    std::vector<std::string> categoriesDone;
    std::string currentCategory;
    long rowNumber = 0, products = 0;

    std::size_t pos = 0;
    while (pos < csv.size()) {
        std::size_t end = csv.find('\n', pos);
        if (end == std::string::npos) end = csv.size();
        std::string_view line(csv.data() + pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++rowNumber;
        if (rowNumber == 1) {
            if (line.substr(0, kHeaderStart.size()) != kHeaderStart)
                fail("row 1: expected the header line beginning with \"" + std::string(kHeaderStart) + "\"");
            continue;
        }
        if (trimmed(line).empty()) continue;

        const std::string record = recordLineOf(line, rowNumber);
        const std::string category = record.substr(0, record.find(';'));
        if (category != currentCategory) {
            for (const auto& done : categoriesDone)
                if (done == category)
                    fail("row " + std::to_string(rowNumber) + ": category \"" + category +
                         "\" comes back after another one; keep the rows of a category together");
            if (!currentCategory.empty()) categoriesDone.push_back(currentCategory);
            currentCategory = category;
        }

        const lnc::LineKey key = drawKey(rng);
        const auto choice = (rng() & 1U) ? lnc::PairChoice::High : lnc::PairChoice::Low;
        const auto stored = lnc::EncodeLine(record, key, choice);
        if (!stored) fail("row " + std::to_string(rowNumber) + ": a character of this row cannot be stored under its key");
        const auto back = lnc::DecodeLine(*stored);
        if (!back || *back != record) fail("row " + std::to_string(rowNumber) + ": the stored line does not decode to the row");
        output += *stored;
        output += kLineEnd;
        ++products;
    }
    if (!currentCategory.empty()) categoriesDone.push_back(currentCategory);
    if (products > lnc::kMaxProducts)
        fail(std::to_string(products) + " products; the program reads at most " + std::to_string(lnc::kMaxProducts));

    std::error_code ec;
    if (outFile.has_parent_path()) std::filesystem::create_directories(outFile.parent_path(), ec);
    std::filesystem::path temporary = outFile;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) fail("cannot write " + temporary.string());
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
        out.close();
        if (!out) fail("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, outFile, ec);
    if (ec) fail("cannot replace " + outFile.string() + ": " + ec.message());
    std::cout << "encode_products: " << products << " products in " << categoriesDone.size() << " categories written to "
              << outFile.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: encode_products <foods.csv> <ProductsEnc.dat>\n";
        return 2;
    }
    try {
        run(argv[1], argv[2]);
    } catch (const Failure& f) {
        std::cerr << "encode_products: " << argv[1] << ": " << f.text << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "encode_products: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
