#pragma once
// Project files: a whole project kept in a small JSON document (UTF-8) that
// the user saves and opens again. It holds every input as typed and the
// choice of calculations, not the results (Calculate computes them again).
// The format is described in docs/project-file.md.
//
// Reading is all or nothing: a document that is not wholly a project this
// program understands gives one plain reason and no project. Writing a file
// is atomic: a failed save leaves the old file whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ground/project_inputs.h"

namespace lnc {

// What the document says it is, and the newest version this program writes
// and reads; every older version is read too.
inline constexpr const char* kProjectFormat = "org.example.Kelvanor.NitrogenCalculator.project";
inline constexpr int kProjectVersion = 2;
// The project files' extension and media type.
inline constexpr const char* kProjectSuffix = "ncproj";
inline constexpr const char* kProjectMimeType = "application/x-nitrogen-calculator-project";
// No project comes near this size; a larger file is refused unread.
inline constexpr std::size_t kMaxProjectFileSize = 1024 * 1024;

// The document of a project: every input field as typed (not the averages,
// which the ingredient table computes), the options and list choices by
// their captions, and the four chosen calculations.
std::string WriteProject(const ProjectInputs& in);

// A project read back, or why there is none: a reason in plain words that
// completes "The file … could not be opened as a project: ".
struct ProjectReading {
    std::optional<ProjectInputs> project;
    std::string problem;
};

// The project a document holds. Its fields carry the texts of the document
// and everything else the defaults of a new project.
ProjectReading ReadProject(std::string_view document);

// Saves the project as `file`: written beside it under a temporary name and
// then renamed over it. On failure the old file is whole and *error says why
// (a message for the user naming the file).
bool SaveProjectFile(const std::filesystem::path& file, const ProjectInputs& in, std::string* error);

// Opens a project file. On failure the problem is a message for the user
// naming the file and what is wrong with it.
ProjectReading OpenProjectFile(const std::filesystem::path& file);

}  // namespace lnc
