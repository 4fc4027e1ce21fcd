#pragma once
// Control helpers of U_DURNA: switching the editing controls of a window between editable and read-only
// with the module's colours, and focusing a control on a page that may be hidden.
#include "platform/vcl/Controls.h"

// A read-only field keeps Enabled, so its text can still be selected and copied.
inline constexpr vcl::TColor kCorEditavel = vcl::clWhite;
inline constexpr vcl::TColor kCorSomenteLeitura = vcl::clMenu;

// Enables or disables a field: painted `editable` while enabled, in the read-only colour otherwise.
void EnableField(vcl::TControl* c, bool enabled, vcl::TColor editable = vcl::clWindow);
// Acts only on controls whose class is exactly one of the editing classes (a descendant is not touched).
void HabilitaEdicaoControle(vcl::TControl* Controle, int Editavel);
void HabilitaControle(vcl::TControl* Controle, bool Editavel);
// Walks the children (recursively where a child holds controls) and switches each by its kind.
void HabilitaEdicaoControles(vcl::TWinControl* Container, bool Editavel);
// Walks the children; a child holding more than one control is only walked.
void HabilitaEdicaoContainer(vcl::TWinControl* Container, int Editavel);
// Makes the pages on the way active and focuses the control.
void FocaControle(vcl::TWinControl* Controle);
