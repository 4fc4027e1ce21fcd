#pragma once
// The steps that follow a send or a resolve of NF-e on both managers, as the window holds them: the slips,
// Supplier Pay, the card sales, the carrier e-mail and the trip monitoring and traceability.
#include "edoc/faturamento/BoletosFaturamento.h"
#include "edoc/faturamento/CartaoEdoc.h"
#include "edoc/faturamento/ContextoFaturamentoEdoc.h"
#include "edoc/faturamento/MonitoramentoViagemEdoc.h"
#include "edoc/faturamento/ReclassificacaoEdoc.h"
#include "edoc/faturamento/SupplierPayEdoc.h"
#include "edoc/faturamento/TransportadoraEdoc.h"
#include "platform/db/DBTables.h"

class FaturamentoEdoc : private ServicoFaturamentoEdoc {
public:
    FaturamentoEdoc(IContextoFaturamentoEdoc& contexto, TransportadoraEdoc::PdfNFe pdfNFe);

    BoletosFaturamento& boletos() { return boletos_; }
    SupplierPayEdoc& supplierPay() { return supplierPay_; }
    CartaoEdoc& cartao() { return cartao_; }
    TransportadoraEdoc& transportadora() { return transportadora_; }
    MonitoramentoViagemEdoc& monitoramentoViagem() { return monitoramentoViagem_; }

    // After a resolve: the Supplier Pay invoicing and slips, the in-process manager's slips, the card
    // captures, and the invoicing of each cancelled note cancelled at Supplier Pay (a failure logged in red).
    void depoisDeResolverNFe(db::TDataSet& notas);

private:
    BoletosFaturamento boletos_;
    SupplierPayEdoc supplierPay_;
    CartaoEdoc cartao_;
    TransportadoraEdoc transportadora_;
    MonitoramentoViagemEdoc monitoramentoViagem_;
};
