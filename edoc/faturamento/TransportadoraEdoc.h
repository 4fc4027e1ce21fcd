#pragma once
// The authorised notes of a query to the carriers of their load lists that want them by e-mail: one queued
// notification per carrier address and group of at most ten notes of a load list (the in-process manager
// attaches each selected note's XML and DANFE).
#include <functional>
#include <string>

#include "edoc/faturamento/ContextoFaturamentoEdoc.h"
#include "platform/db/DBTables.h"

class TransportadoraEdoc : private ServicoFaturamentoEdoc {
public:
    // `pdfNFe`: the DANFE file of the current note of a query, as the NF-e tab writes it.
    using PdfNFe = std::function<std::string(db::TDataSet& nota, bool visualizacao)>;
    TransportadoraEdoc(IContextoFaturamentoEdoc& contexto, PdfNFe pdfNFe)
        : ServicoFaturamentoEdoc(contexto), pdfNFe(std::move(pdfNFe)) {}

    void EnviarEmailTransportadora(db::TDataSet& query);

private:
    PdfNFe pdfNFe;
};
