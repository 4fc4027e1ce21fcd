#include "payables/instructions/InstructionClasses.h"

void RegisterInstructionForms(); // generated from the instruction forms' .dfm files

void RegisterInstructionClasses() {
    RegisterInstructionForms();
}
