#pragma once
// The error texts of the data layer, in one place. "%s" stands for the one
// name a text carries.
#include <string>
#include <string_view>

#include "platform/rtl/RtlConsts.h"

namespace db::consts {

inline constexpr std::string_view SFieldNotFound = "Field '%s' not found";
inline constexpr std::string_view SParameterNotFound = "Parameter '%s' not found";
inline constexpr std::string_view SDatabaseNotFound = "Database '%s' not found";
inline constexpr std::string_view SDataSetClosed = "Cannot perform this operation on a closed dataset";
inline constexpr std::string_view SDataSetOpen = "Cannot perform this operation on an open dataset";
inline constexpr std::string_view SDataSetEmpty = "Cannot perform this operation on an empty dataset";
inline constexpr std::string_view SDataSetReadOnly = "Cannot modify a read-only dataset";
inline constexpr std::string_view SNotEditing = "Dataset not in edit or insert mode";
inline constexpr std::string_view SFieldReadOnly = "Field '%s' cannot be modified";
inline constexpr std::string_view SFieldRequired = "Field '%s' must have a value";
inline constexpr std::string_view SNotStored = "A record being inserted has no stored values to take";
inline constexpr std::string_view SFieldTypeMismatch = "Type mismatch for field '%s'";
inline constexpr std::string_view SInvalidFieldValue = "'%s' is not a valid value for field '%s'";
inline constexpr std::string_view SListIndex = "List index out of bounds (%s)";
inline constexpr std::string_view SParamValue = "Parameter '%s': %s";
inline constexpr std::string_view SOpenFile = "Cannot open file \"%s\"";
inline constexpr std::string_view SCreateFile = "Cannot create file \"%s\"";
inline constexpr std::string_view SWriteFile = "Cannot write file \"%s\"";
inline constexpr std::string_view SCircularDataLink = "Circular datalinks are not allowed";
inline constexpr std::string_view SUniDirectional = "Operation not allowed on a unidirectional dataset";
inline constexpr std::string_view SNoSQLStatement = "No SQL statement available";
inline constexpr std::string_view SNoResultSet = "Error creating cursor handle";
inline constexpr std::string_view SNotConnected = "Database '%s' is not connected";
inline constexpr std::string_view SNoConnectionFactory = "No connection factory is installed to connect '%s'";
inline constexpr std::string_view SNoConnection = "Dataset '%s' has no connection";
inline constexpr std::string_view SNoUpdateHandler =
    "No update object or update handler to apply the updates of '%s'";
inline constexpr std::string_view SUpdateFailed = "Update failed";
inline constexpr std::string_view SNotCachedUpdates = "Cached updates are not enabled on '%s'";
inline constexpr std::string_view SPendingUpdates = "Dataset '%s' has pending cached updates";
inline constexpr std::string_view SInvalidBookmark = "Invalid bookmark";
inline constexpr std::string_view SHandleInUse = "Database handle is already used by '%s'";
inline constexpr std::string_view SConnectedHandle = "Cannot set the handle of '%s' while it is connected";
inline constexpr std::string_view SRoutineNotFound = "Stored procedure '%s' not found";
inline constexpr std::string_view SInvalidName = "Invalid name '%s'";
inline constexpr std::string_view SCannotGenerateSQL = "Cannot generate update statements for '%s'";
inline constexpr std::string_view SNoTableName = "Cannot find the base table of '%s'";
inline constexpr std::string_view SRecordChanged = "Record not found or changed by another user";

using rtl::consts::Fmt;

} // namespace db::consts
