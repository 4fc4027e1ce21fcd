#pragma once
// Supplier Pay around an NF-e send of the selected notes (key 1): the pre-authorisations revalidated before
// the lot (the first failure stops the send), the invoicing sent and the slips asked for after it (a failure
// is logged and the next note follows; a failed invoicing puts its note back to "P"), and the invoicing of a
// cancelled note cancelled (a failure puts the note back to "P" and is raised).
#include "edoc/faturamento/ContextoFaturamentoEdoc.h"

class SupplierPayEdoc : private ServicoFaturamentoEdoc {
public:
    explicit SupplierPayEdoc(IContextoFaturamentoEdoc& contexto) : ServicoFaturamentoEdoc(contexto) {}

    void validarPreAutorizacoesSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(double id_nota_fiscal);
};
