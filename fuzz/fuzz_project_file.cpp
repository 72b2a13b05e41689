// libFuzzer target for the project file reader: whatever the bytes, reading
// ends with a project or a reason, never a crash, a leak or undefined
// behaviour; and a document it accepts is one the program writes back to a
// document that opens to the same project.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lnc::ProjectReading reading = lnc::ReadProject(bytes);
    if (!reading.project) {
        if (reading.problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = lnc::WriteProject(*reading.project);
    const lnc::ProjectReading again = lnc::ReadProject(written);
    if (!again.project || !(*again.project == *reading.project)) std::abort();
    if (lnc::WriteProject(*again.project) != written) std::abort();
    return 0;
}
