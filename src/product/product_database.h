#pragma once
// The product database: a read-only list of food ingredients with their
// thermal properties, delivered with the program as ProductsEnc.dat. Each line
// of the file is one ingredient, stored scrambled with a key of its own; the
// add-product dialog reads the whole file once per run and keeps the records
// in memory.
//
// Texts of the records are bytes of the Windows-1252 code page, as decoded;
// Cp1252ToUtf8 (product/cp1252.h) turns them into screen text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lnc {

// Name of the database file, in the application folder.
inline constexpr const char* kProductsFileName = "ProductsEnc.dat";

// Stored in a number column when the file gives no number for the property.
inline constexpr double kMissingValue = 999999;
// Shown on screen in place of a missing property; counts as 0 in an average.
inline constexpr const char* kMissingText = "  -  ";

// Most records the table holds: its slots are numbered 0 to 10000.
inline constexpr int kMaxProducts = 10001;

// A stored line begins with two hexadecimal digits, the selector, and carries
// eight key characters around its body of hexadecimal pairs.
inline constexpr std::size_t kSelectorLength = 2;
inline constexpr std::size_t kKeyLength = 8;

// No ingredient needs a stored line this long; a longer line is counted as
// unreadable without being held in memory.
inline constexpr std::size_t kMaxStoredLineLength = 64 * 1024;

// One ingredient of the database.
struct ProductRecord {
    std::string Categorie;    // category name (Windows-1252 bytes)
    std::string Bestanddeel;  // product name (Windows-1252 bytes)
    double Vriespunt = kMissingValue;  // freezing point, degC
    double SHA = kMissingValue;        // specific heat above freezing, kJ / kg
    double SHB = kMissingValue;        // specific heat below freezing, kJ / kg
    double Latent = kMissingValue;     // latent heat, kJ / kg
    double Densiteit = kMissingValue;  // density
};

// The records in the file's order; index r is the r-th record read.
using ProductTable = std::vector<ProductRecord>;

// v (0 to 255) in base 2, most significant digit first, without leading
// zeros: 0 gives the empty text, 5 gives "101".
std::string ByteToBits(int v);

// The record line that a stored line holds, as Windows-1252 bytes. An empty
// stored line gives an empty record line. No value when the line cannot be
// decoded: shorter than selector and key, an odd number of body characters,
// or anything but hexadecimal digits where the selector and the pairs belong.
std::optional<std::string> DecodeLine(std::string_view stored);

// A number field of the database: blanks around it are ignored and both "."
// and "," are read as the decimal mark, whatever the locale's mark. No value
// for a field that is not a number (empty, "-", any text).
std::optional<double> DatabaseNumber(std::string_view field);

// Splits a record line at its ";" into at most seven fields: category; product
// name; freezing point; specific heat above; specific heat below; latent heat;
// density, the last being the rest of the line. A field the line does not
// have is missing: empty text for the names, kMissingValue for a number, as is
// a number field that holds no number.
ProductRecord SplitRecordLine(std::string_view recordLine);

// Where the program looks for the database, in this order: the application
// folder itself, then the data folder of an installed program,
// <appDir>/../<dataSubdir> (dataSubdir is for example
// "share/nitrogen-calculator"; an absolute dataSubdir is taken as it is).
std::vector<std::filesystem::path> ProductsFileCandidates(const std::filesystem::path& appDir,
                                                          const std::filesystem::path& dataSubdir);

// What LoadProducts found. message is empty when every line was read; else it
// is a text for the user (UTF-8) that names the file and its full path.
struct LoadResult {
    bool loaded = false;                   // false: no file found, or it could not be read
    std::filesystem::path file;            // the file read (or the one that failed)
    int undecodableLines = 0;              // stored lines that could not be decoded (left out)
    std::vector<long> undecodableLineNumbers;  // the first few of them, counted from 1
    long linesNotRead = 0;                 // lines after the table's kMaxProducts records
    std::string message;
};

// How many line numbers of undecodable lines a LoadResult keeps.
inline constexpr std::size_t kReportedLineNumbers = 10;

// The product table with its count and load flag, owned by the add-product
// dialog for the whole run.
struct ProductDatabase {
    ProductTable Products;
    std::int16_t AantalItems = 0;   // records in Products
    bool bProductsLoaded = false;   // true once a file has been read; never reset

    // Reads the file in one pass and replaces the table. When the file is
    // missing or cannot be read, the table and the flag stay as they were, so
    // a later call tries again. Lines that cannot be decoded are left out and
    // counted; lines after the first kMaxProducts records are counted, not read.
    LoadResult LoadProducts(const std::filesystem::path& file);

    // The same for a database already in memory: its bytes go through the
    // reading that LoadProducts gives a file's bytes, in pieces of pieceSize
    // bytes as a file is read in chunks (0: in one piece). `file` only names
    // the database in the messages.
    LoadResult LoadProductsFromBytes(std::string_view bytes, const std::filesystem::path& file = kProductsFileName,
                                     std::size_t pieceSize = 0);

    // The same for the first candidate that exists (see ProductsFileCandidates).
    LoadResult LoadProducts(const std::vector<std::filesystem::path>& candidates);
};

}  // namespace lnc
