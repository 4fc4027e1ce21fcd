#pragma once
// The payment-instruction forms' resources, for the form reader. Idempotent; start-up calls it once after
// RegisterFrameClasses().
void RegisterInstructionClasses();
