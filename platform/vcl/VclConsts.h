/*
 * Supplies the message templates as compile-time string views, which a caller passes to Fmt
 * together with the values to insert. Arguments go in by position, so their number and order must
 * follow the %s marks of the text; changing a text's marks means changing its callers too. Inline
 * constants let many source files include the header without duplicate definitions.
 */
#pragma once
// The error texts of the user-interface model, in one place ("%s" stands for
// a component's label, a name or an index; rtl::consts::Fmt fills them in).
// The form-resource reader keeps its parser's texts beside the parser.
#include <string_view>

#include "platform/rtl/RtlConsts.h"

namespace vcl::consts {

using rtl::consts::Fmt;

// Has one mark, for what was to be shown.
inline constexpr std::string_view SNoBackend = "No user-interface back end is installed to show %s";
// The page comes first, then the control it was looked for in.
inline constexpr std::string_view SNotAPage = "%s is not a page of %s";
inline constexpr std::string_view STabHidden = "The tab of %s is hidden";
// The component comes first and the property second; the next text takes them the other way round.
inline constexpr std::string_view SNoProperty = "%s has no property %s";
// Takes the property first, then its owner, so arguments cannot be copied over from the text
// above.
inline constexpr std::string_view SPropertyReadOnly = "Property %s of %s is read-only";
inline constexpr std::string_view SOwnParent = "A control cannot be its own parent";
inline constexpr std::string_view SCannotFocus = "Cannot focus a disabled or invisible window (%s)";
inline constexpr std::string_view SFieldLocked = "%s cannot change its field now";
inline constexpr std::string_view SRowNotInList = "Row %s is not in the list of %s";
// Has no mark and is used as it stands.
inline constexpr std::string_view SNavigatorButtonDisabled = "The navigator button is disabled";
inline constexpr std::string_view SCannotBeReached = "%s cannot be reached";
inline constexpr std::string_view SGridColumnRange = "Grid column %s out of range";
inline constexpr std::string_view SItemNotIn = "Item %s is not in %s";
inline constexpr std::string_view SItemDisabled = "Item %s of %s is disabled";
inline constexpr std::string_view SModalVisible = "Cannot make a visible window modal (%s)";
inline constexpr std::string_view SInvalidColour = "'%s' is not a valid colour";
inline constexpr std::string_view SRowNotInGrid = "Row %s is not in the grid";
inline constexpr std::string_view SNotOnShownForm = "%s is not on a shown form";
// The unreachable control goes first, the open modal form second.
inline constexpr std::string_view SBehindModal = "%s cannot be reached while the modal form %s is open";
inline constexpr std::string_view SNotVisible = "%s is not visible";
inline constexpr std::string_view SDisabled = "%s is disabled";
// The quotation marks belong to the text, so the item is passed without any.
inline constexpr std::string_view SNotAnItem = "\"%s\" is not an item of %s";
inline constexpr std::string_view SReadOnly = "%s is read-only";
inline constexpr std::string_view SInvalidMenuItem = "Invalid menu item";
inline constexpr std::string_view SNotCheckColumn = "%s is not a check-box column";
inline constexpr std::string_view SNotHyperLinkColumn = "%s is not a hyperlink column";
inline constexpr std::string_view SNoOpenDataSet = "%s has no open dataset";
inline constexpr std::string_view SViewNotShown = "%s is not shown by a grid";
inline constexpr std::string_view SNotAColumn = "Item %s is not a column of the view";
inline constexpr std::string_view SMaskInvalidInput =
    "Invalid input value.  Use escape key to abandon changes";
// The lower limit comes first; both limits must already be text in the form the user should see.
inline constexpr std::string_view SValueOutOfRange = "Value must be between %s and %s";
inline constexpr std::string_view SNoPropertyToTranslate = "%s has no property %s to translate";

} // namespace vcl::consts
