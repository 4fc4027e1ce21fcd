/*
 * Holds one of each follow-up service over the same window context and, after a resolve, runs them
 * in a fixed order, ending with the Supplier Pay cancellations.
 */
#include "edoc/faturamento/FaturamentoEdoc.h"

#include <utility>

#include "platform/rtl/SysUtils.h"

FaturamentoEdoc::FaturamentoEdoc(IContextoFaturamentoEdoc& contexto, TransportadoraEdoc::PdfNFe pdfNFe)
    : ServicoFaturamentoEdoc(contexto), boletos_(contexto), supplierPay_(contexto), cartao_(contexto),
      transportadora_(contexto, std::move(pdfNFe)), monitoramentoViagem_(contexto) {}

void FaturamentoEdoc::depoisDeResolverNFe(db::TDataSet& notas) {
    supplierPay_.enviarFaturamentoSupplierPay();
    supplierPay_.solicitarBoletosSupplierPay();
    if (Nativo)
        boletos_.processarBoletosFaturamento(notas);
    cartao_.capturarTransacoesCartao();
    // Rewinds first, since the slips step receives this same dataset and may have moved its
    // cursor. An abort stops the loop.
    for (notas.First(); !notas.Eof(); notas.Next())
        try {
            supplierPay_.cancelarFaturamentoSupplierPay(notas.FieldByName("ID_NOTA_FISCAL")->AsFloat());
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(e.what(), vcl::clRed);
        }
}
