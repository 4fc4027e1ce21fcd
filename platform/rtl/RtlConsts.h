#pragma once
// The error texts of the run time, in one place. "%s" stands for a name or
// value the text carries; Fmt fills in one or two.
#include <string>
#include <string_view>

namespace rtl::consts {

// Classes
inline constexpr std::string_view SDuplicateName = "A component named %s already exists";
inline constexpr std::string_view SInvalidComponentName = "'%s' is not a valid component name";
inline constexpr std::string_view SNoOwner = "NewOwned needs an owner";
inline constexpr std::string_view SListIndexError = "List index out of bounds (%s)";
inline constexpr std::string_view SSortedListError = "Operation not allowed on sorted list";
inline constexpr std::string_view SDuplicateString = "String list does not allow duplicates";
inline constexpr std::string_view SFOpenError = "Cannot open file \"%s\"";
inline constexpr std::string_view SFCreateError = "Cannot create file \"%s\"";
inline constexpr std::string_view SFWriteError = "Cannot write file \"%s\"";
// Classes by name
inline constexpr std::string_view SInvalidCast = "Invalid class typecast";
inline constexpr std::string_view SDuplicateClass = "A class named %s already exists";
inline constexpr std::string_view SClassNotFound = "Class %s not found";
// Conversions
inline constexpr std::string_view SOverflow = "Floating point overflow";
inline constexpr std::string_view SInvalidDateTimeValue = "Invalid date-time value";
inline constexpr std::string_view SInvalidMonth = "Invalid month: %s";
inline constexpr std::string_view SDateEncodeError = "Invalid argument to date encode";
inline constexpr std::string_view STimeEncodeError = "Invalid argument to time encode";
inline constexpr std::string_view SInvalidDate = "'%s' is not a valid date";
inline constexpr std::string_view SInvalidTime = "'%s' is not a valid time";
inline constexpr std::string_view SInvalidDateTime = "'%s' is not a valid date and time";
inline constexpr std::string_view SInvalidBoolean = "'%s' is not a valid boolean value";
inline constexpr std::string_view SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr std::string_view SInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr std::string_view SInvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr std::string_view SVarTypeCastError = "Could not convert variant of type (%s) into type (%s)";
inline constexpr std::string_view SInvalidOp = "Invalid floating point operation in %s";
// Files and settings
inline constexpr std::string_view SNoTempFile = "Cannot create a temporary file in %s";
inline constexpr std::string_view SIniFileReadError = "Unable to read %s";
inline constexpr std::string_view SIniFileReadErrorBecause = "Unable to read %s: %s";
inline constexpr std::string_view SIniFileWriteErrorBecause = "Unable to write to %s: %s";
inline constexpr std::string_view SSettingsFileIsLink =
    "The settings file %s is a symbolic link; it must be a file of its own.";
inline constexpr std::string_view SSettingsFileNotRegular = "The settings file %s is not a regular file.";
inline constexpr std::string_view SSettingsFileOpen =
    "The settings file %s may be read by others (mode %s); only its owner may read it (chmod 600).";
inline constexpr std::string_view SSettingsFileBadLine =
    "The settings file %s cannot be read: line %s is not a [section] or key=value.";
inline constexpr std::string_view SInvalidSectionName = "Invalid section name '%s' for %s";
inline constexpr std::string_view SInvalidKeyName = "Invalid key name '%s' for %s";
inline constexpr std::string_view SMultilineValue = "A value for %s cannot span lines";

// The text with its first "%s" replaced by `name` and the second by `other`.
inline std::string Fmt(std::string_view text, std::string_view name = {}, std::string_view other = {}) {
    std::string r(text);
    auto p = r.find("%s");
    if (p != std::string::npos) {
        r.replace(p, 2, name);
        p = r.find("%s", p + name.size());
        if (p != std::string::npos)
            r.replace(p, 2, other);
    }
    return r;
}

} // namespace rtl::consts
