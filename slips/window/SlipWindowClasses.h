#pragma once
// The slip window's form resources.
void RegisterSlipWindowClasses();
