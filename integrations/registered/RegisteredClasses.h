#pragma once
// The SOAP contracts the module registers at load without invoking them: the freight-payment card
// service's and the route planner's.
void RegisterRegisteredContracts();
void ReleaseRegisteredContracts();
