#pragma once
// The start of the SOAP integrations: the trip-monitoring contract, the risk-management contract and,
// last, its older copy.
void RegisterSoapIntegrationClasses();
void ReleaseSoapIntegrationClasses();
