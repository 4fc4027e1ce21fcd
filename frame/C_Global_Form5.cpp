/*
 * Loads the second family's base dialog from its form resource and binds no handlers.
 */
#include "frame/C_Global_Form5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Global_Form5::TF_Global_Form5(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_Global_Form5_Components::kResourceName, TF_Global_Form5_Components::Fields());
}
