#pragma once
// The note templates kept in the database: a template is a band report written as a form resource (a
// report, its bands and items, their data fields naming the note's two pipelines). Only the report layer's
// own classes are read; a template that carries code (events, scripts, other components) is refused before
// anything of it is created.
#include <string>

#include "platform/report/Report.h"

// Reads `texto` (the template called `nome`) into `relatorio`, whose owned components include the data
// sets the template names. Raises with the reason for a template holding code or anything else that is not
// a report.
void CarregarModeloNota(report::TQuickRep& relatorio, const std::string& texto, const std::string& nome);

namespace TextosModeloNota {
inline constexpr const char* kScript = "O modelo %s contém código (%s) e não pode ser impresso.";
inline constexpr const char* kComponente = "O modelo %s contém o componente %s, que não é de relatório.";
inline constexpr const char* kVazio = "O modelo %s está vazio.";
} // namespace TextosModeloNota
