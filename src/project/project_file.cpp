/*
 * Turns ProjectInputs into an ordered JSON document and reads one back, refusing anything it does
 * not wholly understand. WriteProject writes the format and version, then the calculations,
 * choices and fields groups. Read checks the format, the version, the calculations, the fields and
 * then the choices, throwing Refused with a plain reason at the first problem; ReadProject turns
 * Refused and parser exceptions into a ProjectReading without a project. SaveProjectFile writes
 * the document to a temporary file beside the target, syncs it and renames it over the target;
 * OpenProjectFile checks the path's kind and size before reading and puts the file's name before
 * any reason.
 */
#include "project/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "ground/fields.h"

namespace lnc {
namespace {

// Keys keep the order they are written in: the format and its version first.
using Json = nlohmann::ordered_json;

// The names of the document's parts.
constexpr const char* kFormatKey = "format";
constexpr const char* kVersionKey = "version";
constexpr const char* kCalculationsKey = "calculations";
constexpr const char* kFieldsKey = "fields";
constexpr const char* kChoicesKey = "choices";

// Version 1 kept the list choices by their place in the list; version 2 keeps
// them by their text, which stays right should a list ever be reordered.
constexpr int kListsByTextSince = 2;

// The four choices of calculations, by the names of their check boxes.
struct CalculationKey {
    // A pointer to the int of ProjectInputs behind the check box: WriteProject writes true when it
    // is nonzero, Read stores 1 or 0.
    const char* name;
    int ProjectInputs::*member;
};
// Each entry is one boolean under "calculations", keyed by its name, and Read requires all four to
// be present.
constexpr std::array<CalculationKey, 4> kCalculations = {{
    {"cbVerblijftijd", &ProjectInputs::cbVerblijftijd},
    {"cbStikstofVerbruik", &ProjectInputs::cbStikstofVerbruik},
    {"cbDrukval", &ProjectInputs::cbDrukval},
    {"cbWarmteInlek", &ProjectInputs::cbWarmteInlek},
}};

// The lists, by the names of their controls, with their items.
struct ListKey {
    const char* name;
    const char* what;  // as a message names it
    ListField ProjectInputs::*member;
    // The list's entries in their on-screen order: a version 1 index counts into this span, and
    // version 2 stores the text found at that index.
    std::span<const std::string_view> items;
};
const std::array<ListKey, 3> kLists = {{
    {"cmbWerkwijze", "type of production", &ProjectInputs::cmbWerkwijze, kWerkwijzeItems},
    {"cmbVerpakking", "packaging", &ProjectInputs::cmbVerpakking, kVerpakkingItems},
    {"cmbBeltWidth", "belt width", &ProjectInputs::cmbBeltWidth, kBeltWidthItems},
}};

// ReadOption tries the captions in this order; a caption that matches none of them is refused.
constexpr std::array kShapes = {Shape::HalveBol, Shape::Bol, Shape::Plat, Shape::Filet, Shape::Bakje, Shape::Driehoek};
constexpr std::array kBeltLoads = {BeltLoad::P30, BeltLoad::P40, BeltLoad::P50, BeltLoad::P60, BeltLoad::P70, BeltLoad::P95};

// A reason the document is refused; thrown inside ReadProject only.
struct Refused {
    std::string reason;
};

// Returns the member or refuses; `where` ends the message, so a missing key reads like: it has no
// "cbDrukval" among its calculations.
const Json& Member(const Json& object, const char* key, const char* where) {
    const auto it = object.find(key);
    if (it == object.end()) throw Refused{std::string("it has no \"") + key + "\"" + where};
    return *it;
}

// Only a JSON object passes: an array or a text under a group's key is refused as not a group of
// values.
const Json& Object(const Json& object, const char* key) {
    const Json& value = Member(object, key, "");
    if (!value.is_object()) throw Refused{std::string("its \"") + key + "\" is not a group of values"};
    return value;
}

// Nothing is converted: a value saved as the number 12 rather than the text "12" is refused.
std::string Text(const Json& value, const std::string& key) {
    if (!value.is_string()) throw Refused{"the value of \"" + key + "\" is not a text"};
    return value.get<std::string>();
}

// An option's caption, or null for none selected, as one of `captions`.
template <typename Option, std::size_t N>
Option ReadOption(const Json& choices, const char* key, const char* what, const std::array<Option, N>& options,
                  std::string_view (*caption)(Option), Option none) {
    // The key must be present even when nothing is selected; null then gives `none`. For the two
    // true/false options `none` is true, so null reads back as vertical and as PUR.
    const Json& value = Member(choices, key, " among its choices");
    if (value.is_null()) return none;
    const std::string text = Text(value, key);
    for (Option option : options)
        if (caption(option) == text) return option;
    throw Refused{"the " + std::string(what) + " \"" + text + "\" is not one this program knows"};
}

std::string_view VesselCaption(bool vertical) { return vertical ? kVerticalCaption : kHorizontalCaption; }
std::string_view InsulationCaption(bool pur) { return pur ? kPurCaption : kSivlCaption; }

ProjectInputs Read(const Json& document) {
    // The format is checked first, so a JSON document of some other kind gets this reason rather
    // than one about a missing group.
    if (!document.is_object() || !document.contains(kFormatKey) || document[kFormatKey] != kProjectFormat)
        throw Refused{"it is not a project file of the Liquid Nitrogen Calculator"};
    const Json& version = Member(document, kVersionKey, "");
    // Checked as an integer before get<long long>, so 2.0 or "2" is refused here instead of
    // raising a library exception.
    if (!version.is_number_integer() || version.get<long long>() < 1)
        throw Refused{"its format version is not a version of this program's project files"};
    const long long v = version.get<long long>();
    // Every version from 1 to kProjectVersion is read; v also decides below how the list choices
    // are decoded.
    if (v > kProjectVersion)
        throw Refused{"it was saved by a newer version of the program (project format " + std::to_string(v) +
                      "); this version reads up to format " + std::to_string(kProjectVersion)};

    ProjectInputs in;
    const Json& calculations = Object(document, kCalculationsKey);
    for (const CalculationKey& c : kCalculations) {
        const Json& chosen = Member(calculations, c.name, " among its calculations");
        if (!chosen.is_boolean()) throw Refused{std::string("the value of \"") + c.name + "\" is not true or false"};
        in.*c.member = chosen.get<bool>() ? 1 : 0;
    }
    // A document with all four set to false is refused, since ChosenCalculations then reports
    // none.
    if (!ChosenCalculations(in).any()) throw Refused{"it has no calculation chosen"};

    // Every text field; one the document does not have stays empty.
    const Json& fields = Object(document, kFieldsKey);
    for (const FieldInfo& info : AllFields()) {
        // Computed fields are skipped here as in WriteProject, so a value the document carries for
        // one is ignored, as are keys that name no field.
        if (IsComputed(info.field)) continue;
        const std::string name(info.name);
        if (const auto it = fields.find(name); it != fields.end()) FieldText(in, info.field) = Text(*it, name);
    }

    const Json& choices = Object(document, kChoicesKey);
    SelectShape(in, ReadOption(choices, "shape", "shape", kShapes, ShapeCaption, Shape::None));
    SelectBeltLoad(in, ReadOption(choices, "beltLoad", "belt load", kBeltLoads, BeltLoadCaption, BeltLoad::None));
    SelectVesselPosition(in, ReadOption(choices, "vesselPosition", "vessel position", std::array{true, false},
                                        VesselCaption, true));
    SelectInsulation(in, ReadOption(choices, "insulation", "type of insulation", std::array{true, false},
                                    InsulationCaption, true));
    for (const ListKey& list : kLists) {
        const Json& value = Member(choices, list.name, " among its choices");
        int index = -1;
        if (value.is_null()) {
            index = -1;
        } else if (v < kListsByTextSince) {
            if (!value.is_number_integer() || value.get<long long>() < 0 ||
                value.get<long long>() >= static_cast<long long>(list.items.size()))
                throw Refused{std::string("the ") + list.what + " is not one of the program's list"};
            index = static_cast<int>(value.get<long long>());
        } else {
            const std::string text = Text(value, list.name);
            // The loop does not stop at a match, so should a text occur twice the later index is
            // taken.
            for (std::size_t i = 0; i < list.items.size(); ++i)
                if (list.items[i] == text) index = static_cast<int>(i);
            if (index < 0) throw Refused{std::string("the ") + list.what + " \"" + text + "\" is not one this program knows"};
        }
        (in.*list.member).index = index;
    }
    // A belt width is always chosen.
    if (in.cmbBeltWidth.index < 0) throw Refused{"it has no belt width"};
    return in;
}

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

}  // namespace

std::string WriteProject(const ProjectInputs& in) {
    Json calculations = Json::object();
    for (const CalculationKey& c : kCalculations) calculations[c.name] = in.*c.member != 0;

    Json fields = Json::object();
    for (const FieldInfo& info : AllFields())
        if (!IsComputed(info.field)) fields[std::string(info.name)] = FieldText(in, info.field);

    // An empty caption means no option is selected and is written as null, which ReadOption reads
    // back as `none`.
    const auto orNull = [](std::string_view caption) { return caption.empty() ? Json() : Json(std::string(caption)); };
    Json choices = Json::object();
    choices["shape"] = orNull(ShapeCaption(SelectedShape(in)));
    choices["beltLoad"] = orNull(BeltLoadCaption(SelectedBeltLoad(in)));
    // Vessel position and insulation always have a caption, so they are never written as null.
    choices["vesselPosition"] = std::string(VesselCaption(in.rbVertical));
    choices["insulation"] = std::string(InsulationCaption(in.rbPURCu));
    for (const ListKey& list : kLists) {
        const int index = (in.*list.member).index;
        // An index outside the list, -1 for none included, is written as null; Read refuses a null
        // belt width.
        choices[list.name] = index >= 0 && static_cast<std::size_t>(index) < list.items.size()
                                 ? Json(std::string(list.items[static_cast<std::size_t>(index)]))
                                 : Json();
    }

    // The format and its version first, so that a reader sees at once what it holds.
    Json document = Json::object();
    document[kFormatKey] = kProjectFormat;
    document[kVersionKey] = kProjectVersion;
    document[kCalculationsKey] = std::move(calculations);
    document[kChoicesKey] = std::move(choices);
    document[kFieldsKey] = std::move(fields);
    // Indented by two spaces, with a closing line end.
    return document.dump(2) + "\n";
}

ProjectReading ReadProject(std::string_view document) {
    // Only blanks, tabs and line ends count as empty; such a document gets its own reason rather
    // than a parse error.
    if (document.find_first_not_of(" \t\r\n") == std::string_view::npos) return {std::nullopt, "it is empty"};
    Json json;
    try {
        json = Json::parse(document.begin(), document.end());
    } catch (const Json::parse_error& e) {
        // e.byte is the position in the text where parsing stopped, given so the damaged spot can
        // be found.
        return {std::nullopt, "it is damaged or incomplete (at byte " + std::to_string(e.byte) + ")"};
    } catch (const Json::exception&) {
        return {std::nullopt, "it is damaged (a number too large to read)"};  // such as 1E999
    }
    try {
        // Read throws Refused for the checks it makes itself; other library exceptions fall to the
        // generic reason below.
        return {Read(json), {}};
    } catch (const Refused& refused) {
        return {std::nullopt, refused.reason};
    } catch (const Json::exception&) {
        return {std::nullopt, "it is damaged"};  // a value where the reading above does not expect one
    }
}

bool SaveProjectFile(const std::filesystem::path& file, const ProjectInputs& in, std::string* error) {
    const std::string document = WriteProject(in);
    const auto fail = [&](const std::string& why) {
        if (error) *error = "The project could not be saved as " + Quoted(file) + ": " + why + ".";
        return false;
    };

    // Beside the file, so that the rename stays on one file system.
    std::string temporary = file.string() + ".XXXXXX";
    // mkstemp replaces the six X's in place with a unique suffix, then creates and opens the file
    // with owner-only permissions.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail(std::strerror(errno));
    // Used once the temporary file exists: it closes and removes it, so a failed save leaves no
    // stray file beside the target.
    const auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(std::strerror(code));
    };
    // The file's permissions stay those of the file it replaces; a new file
    // gets those the user's umask gives any new file.
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(file.c_str(), &existing) == 0) {
        // Only the permission bits are kept from the old file's mode, setuid, setgid and sticky
        // included.
        mode = existing.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and at once put back; a mask
        // of 022 gives 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // Without this the saved file would keep mkstemp's owner-only mode after the rename.
    if (::fchmod(fd, mode) != 0) return abandon(errno);
    // write may take fewer bytes than asked: the loop carries on from where it stopped, and tries
    // again when a signal interrupts it.
    for (std::size_t written = 0; written < document.size();) {
        const ssize_t n = ::write(fd, document.data() + written, document.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename, so after a crash the name does not point at a
    // file whose content was never written.
    if (::fsync(fd) != 0) return abandon(errno);
    // A failed close can report a failed write, so it fails the save too; fd is not closed a
    // second time, only the file is removed.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail(std::strerror(code));
    }
    // rename replaces the target in one step within one file system; when it fails the old file
    // stays as it was.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail(std::strerror(code));
    }
    return true;
}

ProjectReading OpenProjectFile(const std::filesystem::path& file) {
    const auto refuse = [&](const std::string& why) {
        return ProjectReading{std::nullopt, "The file " + Quoted(file) + " could not be opened as a project: " + why + "."};
    };
    std::error_code ec;
    // A folder is named first so that it gets its own reason rather than whatever file_size
    // reports for it.
    if (std::filesystem::is_directory(file, ec)) return refuse("it is a folder");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return refuse(ec == std::errc::no_such_file_or_directory ? "it does not exist" : ec.message());
    // The size is checked before any byte is read, so a huge file is never loaded into memory.
    if (size > kMaxProjectFileSize) return refuse("it is far too large to be a project");
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse("it cannot be read");
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is no error; only bad() marks a read that broke off.
    if (in.bad()) return refuse("it cannot be read");
    ProjectReading reading = ReadProject(document);
    // ReadProject's reason completes the sentence refuse begins, which names the file.
    if (!reading.project) return refuse(reading.problem);
    return reading;
}

}  // namespace lnc
