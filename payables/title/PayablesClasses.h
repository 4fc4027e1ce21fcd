#pragma once
// The accounts-payable forms' resources, for the form reader, and the list's registration as a window the
// host may open by name. Idempotent; start-up calls it once after RegisterFrameClasses().
void RegisterPayablesClasses();
