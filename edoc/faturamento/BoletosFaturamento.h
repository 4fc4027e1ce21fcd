#pragma once
// Bank slips of invoiced notes on both managers. The remittance type of the account of the first receivable
// the slip service would take picks the way: "SM" (also when there is none) the slip window's own slips,
// "PM", "PA" or "PG" the PlugBoleto slip service.
#include <cstdint>
#include <string>

#include "edoc/faturamento/ContextoFaturamentoEdoc.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"
#include "slips/SlipWindow.h"

// The company's return notes get slips (DEVOLUCAO_ENTRADA_BOLETO 1).
bool devolucaoEntradaBoleto(const rtl::Variant& empresa);

class BoletosFaturamento : private ServicoFaturamentoEdoc {
public:
    explicit BoletosFaturamento(IContextoFaturamentoEdoc& contexto) : ServicoFaturamentoEdoc(contexto) {}

    std::string tipoRemessaContaPadrao();
    // After a send or resolve: the slips of the query's authorised notes by the remittance type.
    void processarBoletosFaturamento(db::TDataSet& query);
    // The slip window's slips of the query's authorised notes (gerarBoletosFaturamento of the in-process
    // manager); errors go to the log in red.
    void gerarBoletosNotas(db::TDataSet& query, TOperacaoBoleto operacao);
    // Every slip group of the notes under key 7 is homologated (or has a Supplier Pay authorisation).
    bool validarHomologacaoBoletosNota();
    // No receivable of the outgoing notes under key 9 is still open.
    bool todosTitulosBaixados();
    // Some receivable of the outgoing notes under key 9 has no stored slip.
    bool existeTituloSemBoleto();
    // The pending-slip alert before the slips of "Documentos": false when the person gave up; `resposta`
    // is the alert's answer (Yes when it was not needed).
    bool confirmarAlertaBoleto(vcl::TModalResult& resposta);
    // The receivables of the tab's notes to the slip service: bank numbers where they lack one, the batch
    // of those that have one, then their PDFs fetched and printed.
    void incluirBoletosPlugBoleto();
    // The title's bank number in a transaction of its own; the error's text when it was refused.
    static std::string gerarNossoNumeroTitulo(int32_t sequencial_titulo_receber);
};
