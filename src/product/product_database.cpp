#include "product/product_database.h"

#include <array>
#include <fstream>
#include <system_error>

#include "app/numbers.h"

namespace lnc {
namespace {

// A stored line's code wraps around by 255, not 256: a pair value plus its
// key above 255 loses 255, a pair value minus its key below 0 gains 255.
constexpr int kWrap = 255;
constexpr int kByteMax = 255;
// The seven fields of a record line, and the separators between them.
constexpr int kRecordFields = 7;
constexpr char kFieldSeparator = ';';
// Size of the chunks the file is read in.
constexpr std::size_t kReadChunk = 64 * 1024;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Two hexadecimal digits as a number 0 to 255, or -1.
int hexPair(char high, char low) {
    const int h = hexDigit(high), l = hexDigit(low);
    return (h < 0 || l < 0) ? -1 : h * 16 + l;
}

std::string displayPath(const std::filesystem::path& p) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(p, ec);
    return (ec ? p : full).lexically_normal().string();
}

std::string quotedFileName() { return std::string("\"") + kProductsFileName + "\""; }

std::string lineCount(long n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

void storeNumber(double& column, std::string_view field) { column = DatabaseNumber(field).value_or(kMissingValue); }

// Splits a file's bytes into lines: a line ends at LF, at CR LF or at a lone
// CR; the last line may lack its end. Lines longer than kMaxStoredLineLength
// are handed on as too long, without their characters.
class LineSplitter {
public:
    template <typename Handler>
    void feed(const char* data, std::size_t size, Handler&& onLine) {
        for (std::size_t k = 0; k < size; ++k) {
            const char c = data[k];
            if (afterCR_) {
                afterCR_ = false;
                if (c == '\n') continue;  // the LF of a CR LF
            }
            if (c == '\n' || c == '\r') {
                afterCR_ = (c == '\r');
                onLine(line_, tooLong_);
                line_.clear();
                tooLong_ = false;
                pending_ = false;
                continue;
            }
            pending_ = true;
            if (tooLong_) continue;
            if (line_.size() >= kMaxStoredLineLength) {
                tooLong_ = true;
                line_.clear();
                continue;
            }
            line_ += c;
        }
    }

    template <typename Handler>
    void finish(Handler&& onLine) {
        if (pending_) onLine(line_, tooLong_);
        line_.clear();
        tooLong_ = pending_ = afterCR_ = false;
    }

private:
    std::string line_;
    bool tooLong_ = false;
    bool pending_ = false;  // characters read since the last line end
    bool afterCR_ = false;
};

}  // namespace

std::string ByteToBits(int v) {
    std::string s;
    for (int j = 0; j < 31 && (1 << j) <= v; ++j) s.insert(s.begin(), ((v >> j) & 1) ? '1' : '0');
    return s;
}

std::optional<std::string> DecodeLine(std::string_view stored) {
    if (stored.empty()) return std::string();
    if (stored.size() < kSelectorLength + kKeyLength) return std::nullopt;

    const int selector = hexPair(stored[0], stored[1]);
    if (selector < 0) return std::nullopt;
    std::string mask = ByteToBits(selector);
    mask.insert(0, kKeyLength - mask.size(), '0');

    // Key character n sits at the front of the rest when mask character n is
    // "1", else at its back; taken for n = 8 down to 1.
    std::array<unsigned char, kKeyLength> key{};
    std::size_t front = kSelectorLength, back = stored.size();
    for (std::size_t n = kKeyLength; n >= 1; --n) {
        if (mask[n - 1] == '1')
            key[n - 1] = static_cast<unsigned char>(stored[front++]);
        else
            key[n - 1] = static_cast<unsigned char>(stored[--back]);
    }

    const std::string_view body = stored.substr(front, back - front);
    if (body.size() % 2 != 0) return std::nullopt;

    std::string out;
    out.reserve(body.size() / 2);
    bool subtract = false;
    std::size_t i = 0;
    for (std::size_t p = 0; p < body.size(); p += 2) {
        subtract = !subtract;  // the first, third, ... pair subtract its key
        i = i % kKeyLength + 1;
        const int h = hexPair(body[p], body[p + 1]);
        if (h < 0) return std::nullopt;
        const int k = key[i - 1];
        int m = subtract ? h - k : h + k;
        if (m > kByteMax)
            m -= kWrap;
        else if (m < 0)
            m += kWrap;
        out += static_cast<char>(static_cast<unsigned char>(m));
    }
    return out;
}

std::optional<double> DatabaseNumber(std::string_view field) {
    // The file's numbers are not written in the user's locale: both marks are
    // decimal marks, so they become the locale's mark before the usual rule.
    const std::string& mark = DecimalSeparator();
    std::string text;
    text.reserve(field.size() + 4);
    for (char c : field) {
        if (c == '.' || c == ',')
            text += mark;
        else
            text += c;
    }
    return NumericValue(text);
}

ProductRecord SplitRecordLine(std::string_view recordLine) {
    std::array<std::string_view, kRecordFields> fields{};
    int count = 0;
    std::size_t start = 0;
    while (count < kRecordFields - 1) {
        const std::size_t p = recordLine.find(kFieldSeparator, start);
        if (p == std::string_view::npos) break;
        fields[static_cast<std::size_t>(count++)] = recordLine.substr(start, p - start);
        start = p + 1;
    }
    fields[static_cast<std::size_t>(count++)] = recordLine.substr(start);

    ProductRecord rec;
    if (count > 0) rec.Categorie = std::string(fields[0]);
    if (count > 1) rec.Bestanddeel = std::string(fields[1]);
    if (count > 2) storeNumber(rec.Vriespunt, fields[2]);
    if (count > 3) storeNumber(rec.SHA, fields[3]);
    if (count > 4) storeNumber(rec.SHB, fields[4]);
    if (count > 5) storeNumber(rec.Latent, fields[5]);
    if (count > 6) storeNumber(rec.Densiteit, fields[6]);
    return rec;
}

std::vector<std::filesystem::path> ProductsFileCandidates(const std::filesystem::path& appDir,
                                                          const std::filesystem::path& dataSubdir) {
    return {appDir / kProductsFileName, appDir / ".." / dataSubdir / kProductsFileName};
}

namespace {

// Turns a database's bytes into the product table, whether they come from the
// file in chunks or from memory in one piece: the same splitting, decoding and
// counting either way.
class TableReader {
public:
    explicit TableReader(LoadResult& result) : result_(result) {}

    void feed(const char* data, std::size_t size) {
        splitter_.feed(data, size, [this](const std::string& stored, bool tooLong) { onLine(stored, tooLong); });
    }

    // The last line, then the table and the messages into the database.
    void finish(ProductDatabase& db, const std::string& where) {
        splitter_.finish([this](const std::string& stored, bool tooLong) { onLine(stored, tooLong); });
        db.Products = std::move(table_);
        db.AantalItems = static_cast<std::int16_t>(db.Products.size());
        db.bProductsLoaded = true;
        result_.loaded = true;

        if (result_.undecodableLines > 0) {
            result_.message = lineCount(result_.undecodableLines) + " of the product database " + where +
                              " could not be read and " + (result_.undecodableLines == 1 ? "was" : "were") +
                              " left out.";
        }
        if (result_.linesNotRead > 0) {
            if (!result_.message.empty()) result_.message += "\n";
            result_.message += "The product database " + where + " holds more than " + std::to_string(kMaxProducts) +
                               " products; only the first " + std::to_string(kMaxProducts) +
                               " were read and the remaining " + lineCount(result_.linesNotRead) + " were left out.";
        }
    }

private:
    void onLine(const std::string& stored, bool tooLong) {
        ++lineNumber_;
        if (table_.size() >= static_cast<std::size_t>(kMaxProducts)) {
            ++result_.linesNotRead;
            return;
        }
        std::optional<std::string> recordLine;
        if (!tooLong) recordLine = DecodeLine(stored);
        if (!recordLine) {
            ++result_.undecodableLines;
            if (result_.undecodableLineNumbers.size() < kReportedLineNumbers)
                result_.undecodableLineNumbers.push_back(lineNumber_);
            return;
        }
        table_.push_back(SplitRecordLine(*recordLine));
    }

    LoadResult& result_;
    LineSplitter splitter_;
    ProductTable table_;
    long lineNumber_ = 0;
};

}  // namespace

LoadResult ProductDatabase::LoadProducts(const std::filesystem::path& file) {
    LoadResult result;
    result.file = file;
    const std::string where = displayPath(file);

    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        result.message = "The product database " + quotedFileName() + " was not found at " + where + ".";
        return result;
    }
    if (std::filesystem::is_directory(status)) {
        result.message = "The product database " + quotedFileName() + " could not be read: " + where + " is a folder, not a file.";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        result.message = "The product database " + quotedFileName() + " at " + where + " could not be opened for reading.";
        return result;
    }

    TableReader reader(result);
    std::string chunk(kReadChunk, '\0');
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = in.gcount();
        if (got > 0) reader.feed(chunk.data(), static_cast<std::size_t>(got));
    }
    if (in.bad()) {
        // Nothing of a partly read file is kept: the table stays as it was.
        result.message = "The product database " + quotedFileName() + " at " + where + " could not be read.";
        return result;
    }
    reader.finish(*this, where);
    return result;
}

LoadResult ProductDatabase::LoadProductsFromBytes(std::string_view bytes, const std::filesystem::path& file) {
    LoadResult result;
    result.file = file;
    TableReader reader(result);
    reader.feed(bytes.data(), bytes.size());
    reader.finish(*this, displayPath(file));
    return result;
}

LoadResult ProductDatabase::LoadProducts(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) return LoadProducts(candidate);
    }
    LoadResult result;
    if (candidates.empty()) {
        result.message = "The product database " + quotedFileName() + " was not found.";
        return result;
    }
    result.file = candidates.front();
    result.message = "The product database " + quotedFileName() + " was not found. The program looked for it at:";
    for (const auto& candidate : candidates) result.message += "\n" + displayPath(candidate);
    return result;
}

}  // namespace lnc
