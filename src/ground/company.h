#pragma once
// The maker's contact data, shown in the About dialog, the report letterhead
// and the last line of the report's disclaimer. Kept in this one place.
// The data is fictional: the numbers reach nobody and the mail domain is reserved.

namespace lnc::company {

inline constexpr const char* kName = "Kelvanor";
inline constexpr const char* kLegalName = "Kelvanor NV";
inline constexpr const char* kStreet = "Vriesweg 17";
inline constexpr const char* kPostalCodeCity = "2999 Ijsveld";
inline constexpr const char* kCountry = "Belgium";
inline constexpr const char* kTelephone = "+32 (0)3 555 01 00";
inline constexpr const char* kFax = "+32 (0)3 555 01 99";
inline constexpr const char* kEmail = "info@kelvanor.example";
// The postal address on one line, as the report's disclaimer closes with it.
inline constexpr const char* kPostalAddressLine = "Kelvanor NV, Vriesweg 17, 2999 Ijsveld, Belgium";

inline constexpr const char* kToolName = "Liquid Nitrogen Calculator";
inline constexpr const char* kVersionLine = "Version 5.0";
// The program's title, used for message boxes.
inline constexpr const char* kProgramTitle = "Kelvanor - Nitrogen Calculator";

}  // namespace lnc::company
