#include "product/product_database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "ground/numbers.h"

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

// The value of every byte as a hexadecimal digit, or -1. The loader looks up
// two of these for every byte of every record, so a table beats branches.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> table{};
    for (auto& v : table) v = -1;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) table[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) table[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'a' + 10);
    return table;
}();

// Two hexadecimal digits as a number 0 to 255, or -1.
inline int hexPair(char high, char low) {
    const int h = kHexValue[static_cast<unsigned char>(high)];
    const int l = kHexValue[static_cast<unsigned char>(low)];
    return (h | l) < 0 ? -1 : h * 16 + l;
}

std::string displayPath(const std::filesystem::path& p) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(p, ec);
    return (ec ? p : full).lexically_normal().string();
}

std::string quotedFileName() { return std::string("\"") + kProductsFileName + "\""; }

std::string lineCount(long n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

// The form every number of a delivered file takes: an optional minus and
// digits with at most one "." among them. For that form DatabaseNumber comes
// down to std::from_chars on the text as it stands, so the loader converts it
// directly; std::from_chars in fixed form reads nothing else whole (no blank,
// plus or exponent) except infinity and NaN, which are turned back. Anything
// else, a "," as the mark too, takes the full way. False when `field` is not
// of that form.
bool plainNumber(std::string_view field, double& value) {
    const char* const end = field.data() + field.size();
    const auto [stop, ec] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    return ec == std::errc() && stop == end && std::isfinite(value);
}

void storeNumber(double& column, std::string_view field, bool plainMark) {
    if (plainMark && plainNumber(field, column)) return;
    column = DatabaseNumber(field).value_or(kMissingValue);
}

// Splits a file's bytes into lines: a line ends at LF, at CR LF or at a lone
// CR; the last line may lack its end. Lines longer than kMaxStoredLineLength
// are handed on as too long, without their characters. A line that lies
// whole inside one piece of input is handed on in place, without a copy.
class LineSplitter {
public:
    template <typename Handler>
    void feed(const char* data, std::size_t size, Handler&& onLine) {
        const char* p = data;
        const char* const end = data + size;
        // The next CR and LF at or after p (end when there is none); each is
        // searched for again only once p has passed it, so a file without CR
        // is not searched for one on every line.
        const char* nextCR = nullptr;
        const char* nextLF = nullptr;
        while (p < end) {
            if (afterCR_) {
                afterCR_ = false;
                if (*p == '\n') {  // the LF of a CR LF
                    ++p;
                    continue;
                }
            }
            if (nextCR < p) nextCR = find(p, end, '\r');
            if (nextLF < p) nextLF = find(p, end, '\n');
            const char* lineEnd = std::min(nextCR, nextLF);
            if (lineEnd == end) {  // the line goes on in the next piece
                append(p, end);
                break;
            }
            if (line_.empty() && !tooLong_) {
                const auto length = static_cast<std::size_t>(lineEnd - p);
                if (length > kMaxStoredLineLength)
                    onLine(std::string_view(), true);
                else
                    onLine(std::string_view(p, length), false);
            } else {
                append(p, lineEnd);
                onLine(std::string_view(line_), tooLong_);
            }
            afterCR_ = (*lineEnd == '\r');
            line_.clear();
            tooLong_ = false;
            pending_ = false;
            p = lineEnd + 1;
        }
    }

    template <typename Handler>
    void finish(Handler&& onLine) {
        if (pending_) onLine(std::string_view(line_), tooLong_);
        line_.clear();
        tooLong_ = pending_ = afterCR_ = false;
    }

private:
    static const char* find(const char* from, const char* end, char c) {
        const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    }

    // Keeps the characters of an unfinished line, up to the longest line held.
    void append(const char* from, const char* to) {
        if (from == to) return;
        pending_ = true;
        if (tooLong_) return;
        const auto n = static_cast<std::size_t>(to - from);
        if (line_.size() + n > kMaxStoredLineLength) {
            tooLong_ = true;
            line_.clear();
            return;
        }
        line_.append(from, n);
    }

    std::string line_;
    bool tooLong_ = false;
    bool pending_ = false;  // characters read since the last line end
    bool afterCR_ = false;
};

// The eight binary digits of a byte, most significant first: ByteToBits with
// its leading zeros.
using EightBits = std::array<char, kKeyLength>;
constexpr EightBits BitsOf(int v) {
    EightBits digits{};
    for (std::size_t j = 0; j < kKeyLength; ++j) digits[kKeyLength - 1 - j] = ((v >> j) & 1) ? '1' : '0';
    return digits;
}

// Where each key character of a selector sits, as ByteToBits writes the
// selector (padded to eight digits): bit 8 - n of the entry is 1 when digit n
// is "1" (the key character at the front of the line). Worked out when the
// program is built, for every selector.
constexpr auto kKeyAtFront = [] {
    std::array<std::uint8_t, 256> front{};
    for (int selector = 0; selector < 256; ++selector) {
        const EightBits digits = BitsOf(selector);
        unsigned bits = 0;
        for (std::size_t n = 1; n <= kKeyLength; ++n)
            if (digits[n - 1] == '1') bits |= 1U << (kKeyLength - n);
        front[static_cast<std::size_t>(selector)] = static_cast<std::uint8_t>(bits);
    }
    return front;
}();

// DecodeLine into `out`, whose memory is reused from line to line. False when
// the line cannot be decoded.
bool decodeLineInto(std::string_view stored, std::string& out) {
    out.clear();
    if (stored.empty()) return true;
    if (stored.size() < kSelectorLength + kKeyLength) return false;

    const int selector = hexPair(stored[0], stored[1]);
    if (selector < 0) return false;

    // The selector's eight binary digits, most significant first: digit n
    // tells where key character n sits, "1" at the front of the rest of the
    // line and "0" at its back; taken for n = 8 down to 1.
    const unsigned atFront = kKeyAtFront[static_cast<std::size_t>(selector)];
    std::array<unsigned char, kKeyLength> key{};
    std::size_t front = kSelectorLength, back = stored.size();
    for (std::size_t n = kKeyLength; n >= 1; --n) {
        if ((atFront >> (kKeyLength - n)) & 1)
            key[n - 1] = static_cast<unsigned char>(stored[front++]);
        else
            key[n - 1] = static_cast<unsigned char>(stored[--back]);
    }

    const std::string_view body = stored.substr(front, back - front);
    if (body.size() % 2 != 0) return false;

    // Key characters 1 to 8 apply to the pairs in turn; the first, third, ...
    // pair subtracts its key, the others add it.
    std::array<int, kKeyLength> step{};
    for (std::size_t j = 0; j < kKeyLength; ++j) step[j] = (j % 2 == 0) ? -int(key[j]) : int(key[j]);

    const std::size_t count = body.size() / 2;
    out.resize(count);
    const auto* in = reinterpret_cast<const unsigned char*>(body.data());
    auto* decoded = reinterpret_cast<unsigned char*>(out.data());
    int bad = 0;  // negative once any character of a pair is not a hexadecimal digit
    const auto pair = [&](std::size_t n, int keyStep) {
        const int h = kHexValue[in[2 * n]];
        const int l = kHexValue[in[2 * n + 1]];
        bad |= h | l;
        int m = h * 16 + l + keyStep;
        // The wrap, written without branches: which way a byte wraps is as
        // good as random, and a mispredicted branch costs more than both sums.
        m += (m < 0 ? kWrap : 0) - (m > kByteMax ? kWrap : 0);
        decoded[n] = static_cast<unsigned char>(m);
    };
    // Whole rounds of the eight keys first, where each pair's key is known
    // without counting, then the pairs left over.
    std::size_t n = 0;
    for (; n + kKeyLength <= count; n += kKeyLength)
        for (std::size_t j = 0; j < kKeyLength; ++j) pair(n + j, step[j]);
    for (; n < count; ++n) pair(n, step[n % kKeyLength]);
    return bad >= 0;
}

}  // namespace

std::string ByteToBits(int v) {
    const EightBits digits = BitsOf(v);
    const auto first = std::find(digits.begin(), digits.end(), '1');
    return std::string(first, digits.end());
}

std::optional<std::string> DecodeLine(std::string_view stored) {
    std::string out;
    if (!decodeLineInto(stored, out)) return std::nullopt;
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

namespace {

// Whether the locale's mark is one of the two usual ones, for which the
// database's numbers take a short way (see storeNumber).
bool PlainMark() {
    const std::string& mark = DecimalSeparator();
    return mark == "." || mark == ",";
}

// SplitRecordLine into a record of the table, where it stays.
void SplitRecordLineInto(std::string_view recordLine, ProductRecord& rec, bool plainMark) {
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

    if (count > 0) rec.Categorie = std::string(fields[0]);
    if (count > 1) rec.Bestanddeel = std::string(fields[1]);
    if (count > 2) storeNumber(rec.Vriespunt, fields[2], plainMark);
    if (count > 3) storeNumber(rec.SHA, fields[3], plainMark);
    if (count > 4) storeNumber(rec.SHB, fields[4], plainMark);
    if (count > 5) storeNumber(rec.Latent, fields[5], plainMark);
    if (count > 6) storeNumber(rec.Densiteit, fields[6], plainMark);
}

}  // namespace

ProductRecord SplitRecordLine(std::string_view recordLine) {
    ProductRecord rec;
    SplitRecordLineInto(recordLine, rec, PlainMark());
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
        splitter_.feed(data, size, [this](std::string_view stored, bool tooLong) { onLine(stored, tooLong); });
    }

    // The last line, then the table and the messages into the database.
    void finish(ProductDatabase& db, const std::string& where) {
        splitter_.finish([this](std::string_view stored, bool tooLong) { onLine(stored, tooLong); });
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
    void onLine(std::string_view stored, bool tooLong) {
        ++lineNumber_;
        if (table_.size() >= static_cast<std::size_t>(kMaxProducts)) {
            ++result_.linesNotRead;
            return;
        }
        if (tooLong || !decodeLineInto(stored, recordLine_)) {
            ++result_.undecodableLines;
            if (result_.undecodableLineNumbers.size() < kReportedLineNumbers)
                result_.undecodableLineNumbers.push_back(lineNumber_);
            return;
        }
        SplitRecordLineInto(recordLine_, table_.emplace_back(), plainMark_);
    }

    LoadResult& result_;
    LineSplitter splitter_;
    ProductTable table_;
    std::string recordLine_;  // the line being decoded; its memory serves every line
    long lineNumber_ = 0;
    const bool plainMark_ = PlainMark();  // the locale's mark does not change during a reading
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

LoadResult ProductDatabase::LoadProductsFromBytes(std::string_view bytes, const std::filesystem::path& file,
                                                  std::size_t pieceSize) {
    LoadResult result;
    result.file = file;
    TableReader reader(result);
    const std::size_t piece = pieceSize == 0 ? bytes.size() : pieceSize;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.data() + at, std::min(piece, bytes.size() - at));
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
