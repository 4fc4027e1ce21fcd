#include "slips/window/SlipWindowClasses.h"

void RegisterSlipWindowForms(); // generated from the slip window's .dfm files

void RegisterSlipWindowClasses() {
    RegisterSlipWindowForms();
}
