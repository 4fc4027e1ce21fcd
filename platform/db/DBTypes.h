#pragma once
// The dataset layer's shared vocabulary: field types, states, events, update
// kinds, locate options, the layer's error and bookmarks.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace db {

class TDataSet;
class TDataSource;
class TDataLink;
class TField;

using TNotifyEvent = std::function<void(rtl::TObject* Sender)>;

enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftFMTBcd,
    ftWideMemo,
    ftTimeStamp,
};
const char* FieldTypeName(TFieldType type);

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

enum TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue,
    dsCurValue,
    dsBlockRead,
    dsInternalCalc,
    dsOpening,
};

enum TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
    dePropertyChange,
    deFieldListChange,
    deFocusControl,
    deParentScroll,
    deConnectChange,
    deDisabledStateChange,
};

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum TDataAction { daFail, daAbort, daRetry };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum class TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using enum TLocateOption;
class TLocateOptions {
public:
    TLocateOptions() = default;
    TLocateOptions(std::initializer_list<TLocateOption> options) {
        for (auto o : options)
            bits_ |= static_cast<int>(o);
    }
    bool Contains(TLocateOption o) const { return (bits_ & static_cast<int>(o)) != 0; }

private:
    int bits_ = 0;
};

// The dataset's errors ("Field 'X' not found", ...).
class EDatabaseError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EDatabaseError"; }
};
[[noreturn]] void DatabaseError(const std::string& message);

// A record's place; valid while the dataset stays open and the record exists.
class TBookmark {
public:
    TBookmark() = default;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const TBookmark&) const = default;

private:
    friend class TDataSet;
    explicit TBookmark(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

// Shared by fields, parameters and datasets of this layer.
namespace detail {
// "A;B; C" -> {"A", "B", "C"}; one empty name for an empty list.
std::vector<std::string> splitNames(const std::string& names);
bool isTextType(TFieldType t);
bool isIntegerType(TFieldType t);
bool isFloatType(TFieldType t);
bool isDateType(TFieldType t);
// "'X' is not a valid value for field 'Y'".
[[noreturn]] void invalidValue(const std::string& text, const TField* field);
} // namespace detail

} // namespace db
