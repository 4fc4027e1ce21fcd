#pragma once
// The start of the transport-management contracts: the four units in their order.
namespace tms {

void RegisterTmsSoapClasses();
void ReleaseTmsSoapClasses();

} // namespace tms
