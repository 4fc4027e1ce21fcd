#pragma once
// The fixed state (UF) tables of the e-document managers: which contingency server serves a state for NF-e
// and CT-e, and the state codes a CT-e vehicle may carry. One table for the parameter query's `svc`, the
// mode lists and the service-status screens of both windows.
#include <string>
#include <vector>

// NF-e: the states of the SVC-AN server and of the SVC-RS server.
const std::vector<std::string>& EstadosSVCAN();
const std::vector<std::string>& EstadosSVCRS();
// CT-e: the states of the SVC-SP server and of the SVC-RS server.
const std::vector<std::string>& EstadosCTeSVCSP();
const std::vector<std::string>& EstadosCTeSVCRS();

// Whether a state (case and blanks ignored) is in a table; an empty state is in none.
bool ufNaLista(const std::string& uf, const std::vector<std::string>& lista);
bool ufSVCAN(const std::string& uf);
bool ufSVCRS(const std::string& uf);
// "SVC-AN" or "SVC-RS" for a state: the parameter query's `svc`, where a state of neither table reads as
// SVC-RS.
std::string svcDaUF(const std::string& uf);

// The 27 state codes a vehicle's plate or owner may name ("FN" is no state).
const std::vector<std::string>& EstadosVeiculo();
// Empty, or exactly one of the vehicle state codes (case ignored).
bool validaUF(const std::string& texto);
