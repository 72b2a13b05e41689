// Fuzzes the product database reader with arbitrary bytes: the file as a
// whole (line splitting, decoding, record splitting, counting), a single
// stored line, and the encoder as the decoder's inverse. The reader must
// never crash or read out of bounds, and what it keeps must be exactly what
// the lines say.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ground/numbers.h"
#include "product/cp1252.h"
#include "product/product_database.h"
#include "product/product_encoder.h"

using namespace lnc;

namespace {

// Decimal marks the user's locale may have; the database's numbers must read
// the same under each of them.
const char* const kMarks[] = {".", ",", "\xD9\xAB"};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_product_database: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) fail(what);
}

// The lines of a file as the reader must see them: ending at LF, CR LF or a
// lone CR; the last one may lack its end; no line after a final line end.
std::vector<std::string_view> referenceLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0, k = 0;
    while (k < bytes.size()) {
        const char c = bytes[k];
        if (c == '\n' || c == '\r') {
            lines.push_back(bytes.substr(start, k - start));
            k += (c == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') ? 2 : 1;
            start = k;
        } else {
            ++k;
        }
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

bool numberOk(double v) { return v == kMissingValue || std::isfinite(v); }

bool sameRecord(const ProductRecord& a, const ProductRecord& b) {
    return a.Categorie == b.Categorie && a.Bestanddeel == b.Bestanddeel && a.Vriespunt == b.Vriespunt &&
           a.SHA == b.SHA && a.SHB == b.SHB && a.Latent == b.Latent && a.Densiteit == b.Densiteit;
}

// Every byte sequence is valid UTF-8 after the code page conversion, and the
// conversion back gives the bytes again unless one of them is undefined there.
void checkScreenText(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    const auto back = Utf8ToCp1252(utf8);
    bool undefined = false;
    for (unsigned char c : cp1252) undefined |= (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D);
    if (undefined)
        check(!back, "a name with an undefined byte converted back");
    else
        check(back && *back == cp1252, "a name did not survive the screen text and back");
}

void checkRecord(const ProductRecord& rec) {
    check(numberOk(rec.Vriespunt) && numberOk(rec.SHA) && numberOk(rec.SHB) && numberOk(rec.Latent) &&
              numberOk(rec.Densiteit),
          "a record holds a number that is not finite");
    checkScreenText(rec.Categorie);
    checkScreenText(rec.Bestanddeel);
}

// Whether any field of the record line holds the bytes of the mark itself; such
// a field may read differently under that mark (the mark is UTF-8, the file is
// not), which is not what this check is about.
bool holdsMark(std::string_view recordLine, const char* mark) {
    return std::string_view(mark).size() > 1 && recordLine.find(mark) != std::string_view::npos;
}

bool sameLoad(const ProductDatabase& a, const LoadResult& ra, const ProductDatabase& b, const LoadResult& rb) {
    if (a.Products.size() != b.Products.size() || a.AantalItems != b.AantalItems) return false;
    for (std::size_t r = 0; r < a.Products.size(); ++r)
        if (!sameRecord(a.Products[r], b.Products[r])) return false;
    return ra.undecodableLines == rb.undecodableLines && ra.undecodableLineNumbers == rb.undecodableLineNumbers &&
           ra.linesNotRead == rb.linesNotRead && ra.message == rb.message;
}

// Whether a stored line can be decoded, worked out from the format alone: empty,
// or two hexadecimal digits of selector, the key characters wherever the
// selector puts them, and an even number of hexadecimal digits between.
bool referenceDecodable(std::string_view stored) {
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); };
    if (stored.empty()) return true;
    if (stored.size() < kSelectorLength + kKeyLength || !hex(stored[0]) || !hex(stored[1])) return false;
    const int selector = std::stoi(std::string(stored.substr(0, 2)), nullptr, 16);
    int front = 0;
    for (int bit = 0; bit < 8; ++bit) front += (selector >> bit) & 1;
    const std::string_view body =
        stored.substr(kSelectorLength + static_cast<std::size_t>(front), stored.size() - kSelectorLength - kKeyLength);
    if (body.size() % 2 != 0) return false;
    for (char c : body)
        if (!hex(c)) return false;
    return true;
}

void checkWholeFile(std::string_view bytes) {
    const std::vector<std::string_view> lines = referenceLines(bytes);

    ProductDatabase db;
    const LoadResult result = db.LoadProductsFromBytes(bytes);

    // The file is read in chunks: wherever they end, the table is the same.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, bytes.size() / 2 + 1}) {
        ProductDatabase other;
        const LoadResult otherResult = other.LoadProductsFromBytes(bytes, kProductsFileName, piece);
        check(sameLoad(db, result, other, otherResult), "bytes read in pieces give another table");
    }
    check(result.loaded && db.bProductsLoaded, "bytes in memory were not taken as read");
    check(static_cast<std::size_t>(db.AantalItems) == db.Products.size(), "the count differs from the table");
    check(db.Products.size() <= static_cast<std::size_t>(kMaxProducts), "more records than the table holds");
    check(db.Products.size() + static_cast<std::size_t>(result.undecodableLines) +
                  static_cast<std::size_t>(result.linesNotRead) ==
              lines.size(),
          "records, left-out lines and unread lines do not add up to the lines of the file");
    check(result.undecodableLineNumbers.size() ==
              std::min<std::size_t>(static_cast<std::size_t>(result.undecodableLines), kReportedLineNumbers),
          "the reported line numbers do not match the count");
    check(result.message.empty() == (result.undecodableLines == 0 && result.linesNotRead == 0),
          "a message without a problem, or a problem without a message");

    // Line by line against the decoder itself.
    std::size_t record = 0, reported = 0;
    for (std::size_t n = 0; n < lines.size() && record < static_cast<std::size_t>(kMaxProducts); ++n) {
        const std::string_view line = lines[n];
        const auto decoded = line.size() > kMaxStoredLineLength ? std::nullopt : DecodeLine(line);
        if (!decoded) {
            if (reported < result.undecodableLineNumbers.size())
                check(result.undecodableLineNumbers[reported++] == static_cast<long>(n + 1),
                      "a wrong line number reported as undecodable");
            continue;
        }
        check(record < db.Products.size(), "a decodable line is missing from the table");
        check(sameRecord(db.Products[record], SplitRecordLine(*decoded)), "a record differs from its line");
        checkRecord(db.Products[record]);
        ++record;
    }
    check(record == db.Products.size(), "the table holds records that no line gave");
}

void checkOneLine(std::string_view stored) {
    const auto decoded = DecodeLine(stored);
    check(decoded.has_value() == referenceDecodable(stored), "a line decoded or refused against its format");
    if (stored.empty()) {
        check(decoded && decoded->empty(), "an empty stored line must give an empty record line");
        return;
    }
    if (!decoded) return;
    check(stored.size() >= kSelectorLength + kKeyLength, "a line shorter than selector and key decoded");
    check(decoded->size() * 2 + kSelectorLength + kKeyLength == stored.size(),
          "a decoded line has not one byte per pair of the body");

    // The numbers of a record do not depend on the locale's decimal mark.
    SetDecimalSeparator(".");
    const ProductRecord reference = SplitRecordLine(*decoded);
    checkRecord(reference);
    for (const char* mark : kMarks) {
        if (holdsMark(*decoded, mark)) continue;
        SetDecimalSeparator(mark);
        check(sameRecord(SplitRecordLine(*decoded), reference), "a record reads differently under another mark");
    }
    SetDecimalSeparator(".");
}

// The input as a record line, written under a key taken from its first bytes:
// whatever the encoder writes, the decoder must read back.
void checkEncoder(std::string_view bytes) {
    if (bytes.size() < 1 + kKeyLength + 1) return;
    LineKey key;
    key.selector = static_cast<std::uint8_t>(bytes[0]);
    for (std::size_t i = 0; i < kKeyLength; ++i) key.key[i] = static_cast<unsigned char>(bytes[1 + i]);
    const std::string_view line = bytes.substr(1 + kKeyLength + 1);
    const PairChoice choice = (static_cast<unsigned char>(bytes[1 + kKeyLength]) & 1) ? PairChoice::High : PairChoice::Low;
    const auto stored = EncodeLine(line, key, choice);
    if (!stored) return;
    const auto decoded = DecodeLine(*stored);
    check(decoded && *decoded == line, "the decoder does not read back what the encoder wrote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkWholeFile(bytes);
    checkOneLine(bytes);
    checkEncoder(bytes);
    return 0;
}
